#include "core/InputManager.h"

ENGINE_REGISTER(Tarvik::InputManager)
