#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Input flags: whether input may move the camera yet, and whether the game runs on a phone.
class InputManager : public MonoSingleton<InputManager> {
    ENGINE_COMPONENT(InputManager, "Tarvik.InputManager")
};

} // namespace Tarvik
