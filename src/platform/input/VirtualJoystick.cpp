/*
 * Turns the raw state of one frame into named axis values and button states through a table of
 * bindings. Update walks the table once per frame, asks Read for a signed amount and Holds for a
 * pressed state from each input, and stores the merged result. Axis and Button only look up that
 * stored result by name, so they give the same answer until the next Update. The binding table and
 * the readings are parallel vectors that share an index.
 */
#include "platform/input/VirtualJoystick.h"

#include <cmath>

namespace Engine {

namespace {
using In = BindingInput;
using K = KeyCode;
} // namespace

VirtualJoystick::VirtualJoystick() {
    SetBindings(DefaultBindings());
}

std::vector<InputBinding> VirtualJoystick::DefaultBindings() {
    // The mouse counts pixels; a tenth per pixel keeps a slow drag near the range of a stick.
    constexpr float mousePerPixel = 0.1f;
    return {
        {"Horizontal",
         {In::Key(K::D, K::A), In::Key(K::RightArrow, K::LeftArrow), In::PadAxis(ControllerAxis::LeftX),
          In::Motion(In::Kind::StickX, 1)}},
        {"Vertical",
         {In::Key(K::W, K::S), In::Key(K::UpArrow, K::DownArrow), In::PadAxis(ControllerAxis::LeftY),
          In::Motion(In::Kind::StickY, 1)}},
        {"Jump", {In::Key(K::Space), In::PadButton(ControllerButton::South)}},
        {"Fire1", {In::MouseButtonInput(0), In::Key(K::LeftControl), In::PadButton(ControllerButton::RightShoulder)}},
        {"Mouse X", {In::Motion(In::Kind::MouseDeltaX, mousePerPixel)}},
        {"Mouse Y", {In::Motion(In::Kind::MouseDeltaY, mousePerPixel)}},
        {"MoveX", {In::Key(K::D, K::A), In::PadAxis(ControllerAxis::LeftX), In::Motion(In::Kind::StickX, 1)}},
        {"MoveZ", {In::Key(K::W, K::S), In::PadAxis(ControllerAxis::LeftY), In::Motion(In::Kind::StickY, 1)}},
        {"RotateX", {In::Key(K::E, K::Q), In::Key(K::RightArrow, K::LeftArrow), In::PadAxis(ControllerAxis::RightX)}},
        {"RotateY", {In::Key(K::UpArrow, K::DownArrow), In::PadAxis(ControllerAxis::RightY)}},
        // Positive zoom widens the view: the wheel pulled toward the user, minus, or the right trigger.
        {"Zoom",
         {In::Motion(In::Kind::MouseWheel, -1), In::Key(K::Minus, K::Equals), In::PadAxis(ControllerAxis::TriggerRight),
          In::PadAxis(ControllerAxis::TriggerLeft, -1)}},
    };
}

// Readings are resized together with the table because Update and Find use one index for both. The
// reset also forgets held states, so a key still down across the swap reports Down again at the
// next Update.
void VirtualJoystick::SetBindings(std::vector<InputBinding> bindings) {
    _bindings = std::move(bindings);
    _readings.assign(_bindings.size(), Reading{});
}

float VirtualJoystick::Read(const BindingInput& input, const InputFrame& frame) const {
    switch (input.Type) {
    case In::Kind::Keys: {
        // Opposite keys held together cancel to 0, though Holds still reports them as held.
        float value = 0;
        if (input.Positive != K::None && frame.KeyHeld(input.Positive)) value += 1;
        if (input.Negative != K::None && frame.KeyHeld(input.Negative)) value -= 1;
        return value;
    }
    case In::Kind::MouseButton:
        return frame.MouseHeld(input.Mouse) ? 1.0f : 0.0f;
    case In::Kind::ControllerButton:
        return frame.ControllerHeld(input.Pad) ? 1.0f : 0.0f;
    case In::Kind::ControllerAxis: {
        const float raw = frame.ControllerAxisValue(input.Axis);
        const float size = std::fabs(raw);
        // A resting stick never sits exactly at its centre; below the dead zone it must read exactly zero.
        if (size <= _deadZone) return 0.0f;
        // Rescaling makes the value grow from 0 at the edge of the dead zone instead of jumping.
        // With a dead zone of 0.2, a raw -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and copysign turns it
        // into -0.5 before Scale applies. The setter caps the dead zone at 0.95, so the divisor
        // stays above zero.
        const float rescaled = (size - _deadZone) / (1.0f - _deadZone);
        return std::copysign(Mathf::Clamp01(rescaled), raw) * input.Scale;
    }
    case In::Kind::MouseDeltaX:
        return frame.MouseDelta().x * input.Scale;
    case In::Kind::MouseDeltaY:
        return frame.MouseDelta().y * input.Scale;
    case In::Kind::MouseWheel:
        return frame.MouseWheel() * input.Scale;
    case In::Kind::StickX:
        return _stick.Value().x * input.Scale;
    case In::Kind::StickY:
        return _stick.Value().y * input.Scale;
    }
    return 0.0f;
}

// Axes, mouse motion, the wheel and the on-screen stick never count as held, so they move a
// binding's Value without causing Down or Up.
bool VirtualJoystick::Holds(const BindingInput& input, const InputFrame& frame) const {
    switch (input.Type) {
    case In::Kind::Keys:
        return (input.Positive != K::None && frame.KeyHeld(input.Positive)) ||
               (input.Negative != K::None && frame.KeyHeld(input.Negative));
    case In::Kind::MouseButton:
        return frame.MouseHeld(input.Mouse);
    case In::Kind::ControllerButton:
        return frame.ControllerHeld(input.Pad);
    default:
        return false;
    }
}

void VirtualJoystick::Update(const InputFrame& frame) {
    // The stick goes first because Read takes its value for the StickX and StickY inputs below.
    _stick.Update(frame);
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Reading& reading = _readings[i];
        float value = 0;
        bool held = false;
        for (const BindingInput& input : _bindings[i].Inputs) {
            const float read = Read(input, frame);
            // The strongest input wins rather than the sum: 0.4 from a pad and -1 from a key give
            // -1. On equal strength the input listed first stays.
            if (std::fabs(read) > std::fabs(value)) value = read;
            held = held || Holds(input, frame);
        }
        // The held state already obeys one change per frame, so comparing it with the last frame's is enough.
        reading.State.Down = held && !reading.State.Held;
        // Down and Up both need last frame's Held, so it is overwritten only after them.
        reading.State.Up = !held && reading.State.Held;
        reading.State.Held = held;
        reading.Value = value;
    }
}

// With duplicate names the first binding wins. The pointer aims into _readings, so it must not be
// kept across SetBindings.
const VirtualJoystick::Reading* VirtualJoystick::Find(std::string_view name) const {
    for (size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i].Name == name) return &_readings[i];
    return nullptr;
}

std::optional<float> VirtualJoystick::Axis(std::string_view name) const {
    const Reading* reading = Find(name);
    if (!reading) return std::nullopt;
    return reading->Value;
}

std::optional<ButtonState> VirtualJoystick::Button(std::string_view name) const {
    const Reading* reading = Find(name);
    if (!reading) return std::nullopt;
    return reading->State;
}

} // namespace Engine
