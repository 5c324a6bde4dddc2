#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The ocean around the island.
class EnvironmentManager : public MonoSingleton<EnvironmentManager> {
    ENGINE_COMPONENT(EnvironmentManager, "Tarvik.EnvironmentManager")
};

} // namespace Tarvik
