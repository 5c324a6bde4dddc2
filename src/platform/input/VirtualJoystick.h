#pragma once
#include "platform/input/InputBinding.h"
#include "platform/input/InputFrame.h"
#include "platform/input/OnScreenStick.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A named button's state in the current frame.
struct ButtonState {
    bool Held = false;
    bool Down = false; ///< became held this frame
    bool Up = false;   ///< stopped being held this frame
};

/// Named axes and buttons read from keys, the mouse, game controllers and the on-screen stick.
/// Update is called once per frame after the snapshot; the readings hold until the next Update.
class VirtualJoystick {
public:
    /// Starts with DefaultBindings().
    VirtualJoystick();

    /// "Horizontal", "Vertical", "Jump", "Fire1", "Mouse X", "Mouse Y", "MoveX", "MoveZ", "RotateX", "RotateY", "Zoom".
    static std::vector<InputBinding> DefaultBindings();
    /// Replaces the table; readings start from rest.
    void SetBindings(std::vector<InputBinding> bindings);
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    /// Stick and trigger values below this read as 0; above it they are rescaled to reach 1 at full push.
    void SetControllerDeadZone(float deadZone) { _deadZone = Mathf::Clamp(deadZone, 0.0f, 0.95f); }
    OnScreenStick& Stick() { return _stick; }
    const OnScreenStick& Stick() const { return _stick; }

    /// Reads every binding from this frame's state.
    void Update(const InputFrame& frame);
    /// The axis value, or nullopt when no binding has this name. Exactly 0 while nothing is pushed.
    std::optional<float> Axis(std::string_view name) const;
    /// The button state, or nullopt when no binding has this name.
    std::optional<ButtonState> Button(std::string_view name) const;

private:
    struct Reading {
        float Value = 0;
        ButtonState State;
    };
    float Read(const BindingInput& input, const InputFrame& frame) const;
    bool Holds(const BindingInput& input, const InputFrame& frame) const;
    const Reading* Find(std::string_view name) const;

    std::vector<InputBinding> _bindings;
    std::vector<Reading> _readings;
    OnScreenStick _stick;
    float _deadZone = 0.2f;
};

} // namespace Engine
