#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The current island index and the number of islands.
class LevelIndexManager : public MonoSingleton<LevelIndexManager> {
    ENGINE_COMPONENT(LevelIndexManager, "Tarvik.LevelIndexManager")
};

} // namespace Tarvik
