#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Plays the game's sound effects.
class AudioManager : public MonoSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager, "Tarvik.AudioManager")
};

} // namespace Tarvik
