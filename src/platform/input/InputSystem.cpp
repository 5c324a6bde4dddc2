/*
 * Hooks Input::TakeSnapshot into the scene's input phase when built and takes it out again when
 * destroyed.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace Engine {

InputSystem::InputSystem(Scene& scene)
    : _scene(scene), _hook(scene.AddHook(
                         Phase::InputSnapshot, [] { Input::TakeSnapshot(); }, HookOrder)) {}

InputSystem::~InputSystem() {
    _scene.RemoveHook(_hook);
}

} // namespace Engine
