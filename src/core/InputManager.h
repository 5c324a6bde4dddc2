#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Application.h"

namespace Tarvik {

class DragDetector;

/// Input flags: whether input may move the camera yet (false until the first island is shown), and whether the
/// game runs on a phone platform.
class InputManager : public MonoSingleton<InputManager> {
    ENGINE_COMPONENT(InputManager, "Tarvik.InputManager")
public:
    /// The scene's drag detector, set in the editor; nothing in the game reads it.
    Engine::Ref<Tarvik::DragDetector> DragDetector;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    /// True on Android and iPhone, computed at each read.
    bool IsMobile() const { return Engine::Application::IsMobile(); }

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    bool _enabled = false;
};

} // namespace Tarvik
