#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Starts the game: frame rate, panels and the start-up sequence.
class GameManager : public MonoSingleton<GameManager> {
    ENGINE_COMPONENT(GameManager, "Tarvik.GameManager")
};

} // namespace Tarvik
