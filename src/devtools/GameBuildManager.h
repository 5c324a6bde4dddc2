#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Editor-time tool that fills island data from the island templates.
class GameBuildManager : public MonoSingleton<GameBuildManager> {
    ENGINE_COMPONENT(GameBuildManager, "Tarvik.GameBuildManager")
};

} // namespace Tarvik
