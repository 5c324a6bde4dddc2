#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Editor-time builder of island data.
class BuildManager : public MonoSingleton<BuildManager> {
    ENGINE_COMPONENT(BuildManager, "Tarvik.BuildManager")
};

} // namespace Tarvik
