#pragma once
#include "platform/input/InputTypes.h"

#include <string>
#include <vector>

namespace Engine {

/// One physical control feeding a named axis or button.
struct BindingInput {
    enum class Kind {
        Keys,             ///< Positive minus Negative key: -1, 0 or 1; either key also holds the button
        MouseButton,      ///< 1 while held
        ControllerButton, ///< 1 while held
        ControllerAxis,   ///< the stick or trigger, with the controller dead zone, times Scale
        MouseDeltaX,      ///< pointer pixels moved this frame times Scale; not clamped
        MouseDeltaY,
        MouseWheel, ///< wheel notches this frame times Scale; not clamped
        StickX,     ///< the on-screen stick, -1..1
        StickY,
    };

    Kind Type = Kind::Keys;
    KeyCode Positive = KeyCode::None;
    KeyCode Negative = KeyCode::None;
    int Mouse = 0;
    Engine::ControllerButton Pad = Engine::ControllerButton::South;
    Engine::ControllerAxis Axis = Engine::ControllerAxis::LeftX;
    float Scale = 1;

    static BindingInput Key(KeyCode positive, KeyCode negative = KeyCode::None) {
        BindingInput input;
        input.Positive = positive;
        input.Negative = negative;
        return input;
    }
    static BindingInput MouseButtonInput(int button) {
        return Of(Kind::MouseButton, [&](BindingInput& i) { i.Mouse = button; });
    }
    static BindingInput PadButton(Engine::ControllerButton button) {
        return Of(Kind::ControllerButton, [&](BindingInput& i) { i.Pad = button; });
    }
    static BindingInput PadAxis(Engine::ControllerAxis axis, float scale = 1) {
        return Of(Kind::ControllerAxis, [&](BindingInput& i) {
            i.Axis = axis;
            i.Scale = scale;
        });
    }
    static BindingInput Motion(Kind kind, float scale) {
        return Of(kind, [&](BindingInput& i) { i.Scale = scale; });
    }

    /// True for the kinds that can hold a named button.
    bool IsDigital() const { return Type == Kind::Keys || Type == Kind::MouseButton || Type == Kind::ControllerButton; }

private:
    template <class F> static BindingInput Of(Kind kind, F set) {
        BindingInput input;
        input.Type = kind;
        set(input);
        return input;
    }
};

/// A named axis or button and every control that feeds it. The axis reads the input pushed farthest;
/// the button is held while any digital input is.
struct InputBinding {
    std::string Name;
    std::vector<BindingInput> Inputs;
};

} // namespace Engine
