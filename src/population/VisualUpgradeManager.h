#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Plays the upgrade branches of buildings and islands.
class VisualUpgradeManager : public MonoSingleton<VisualUpgradeManager> {
    ENGINE_COMPONENT(VisualUpgradeManager, "Tarvik.VisualUpgradeManager")
};

} // namespace Tarvik
