#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Decides what is shown once the game has started or the island changes.
class StreamingManager : public MonoSingleton<StreamingManager> {
    ENGINE_COMPONENT(StreamingManager, "Tarvik.StreamingManager")
};

} // namespace Tarvik
