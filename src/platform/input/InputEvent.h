#pragma once
#include "platform/input/InputTypes.h"

namespace Engine {

/// One raw happening from an input source, before the snapshot rules sort it into frames.
/// Only the fields that belong to the kind are read.
struct InputEvent {
    enum class Kind {
        MouseMove,            ///< Position
        MouseDown,            ///< Button at Position
        MouseUp,              ///< Button at Position
        MouseWheel,           ///< Amount: notches, positive away from the user
        FingerDown,           ///< Finger at Position
        FingerMove,           ///< Finger to Position
        FingerUp,             ///< Finger lifted at Position
        FingerCancel,         ///< Finger taken away by the system; Position is ignored
        KeyDown,              ///< Key
        KeyUp,                ///< Key
        ControllerAdded,      ///< Device
        ControllerRemoved,    ///< Device
        ControllerAxisMotion, ///< Device, Axis, Amount
        ControllerDown,       ///< Device, ControllerButton
        ControllerUp,         ///< Device, ControllerButton
    };

    Kind Type = Kind::MouseMove;
    /// Screen pixels, origin at the bottom left.
    Vector2 Position;
    int Button = 0;
    int Finger = 0;
    KeyCode Key = KeyCode::None;
    /// Controller instance number, unique while it stays connected.
    int Device = 0;
    ControllerAxis Axis = ControllerAxis::LeftX;
    ControllerButton Pad = ControllerButton::South;
    float Amount = 0;

    static InputEvent MouseMove(Vector2 position) { return Make(Kind::MouseMove, position); }
    static InputEvent MouseDown(int button, Vector2 position) {
        auto e = Make(Kind::MouseDown, position);
        e.Button = button;
        return e;
    }
    static InputEvent MouseUp(int button, Vector2 position) {
        auto e = Make(Kind::MouseUp, position);
        e.Button = button;
        return e;
    }
    static InputEvent Wheel(float notches) {
        auto e = Make(Kind::MouseWheel, {});
        e.Amount = notches;
        return e;
    }
    static InputEvent FingerDown(int finger, Vector2 position) {
        auto e = Make(Kind::FingerDown, position);
        e.Finger = finger;
        return e;
    }
    static InputEvent FingerMove(int finger, Vector2 position) {
        auto e = Make(Kind::FingerMove, position);
        e.Finger = finger;
        return e;
    }
    static InputEvent FingerUp(int finger, Vector2 position) {
        auto e = Make(Kind::FingerUp, position);
        e.Finger = finger;
        return e;
    }
    static InputEvent FingerCancel(int finger) {
        auto e = Make(Kind::FingerCancel, {});
        e.Finger = finger;
        return e;
    }
    static InputEvent KeyDown(KeyCode key) {
        auto e = Make(Kind::KeyDown, {});
        e.Key = key;
        return e;
    }
    static InputEvent KeyUp(KeyCode key) {
        auto e = Make(Kind::KeyUp, {});
        e.Key = key;
        return e;
    }
    static InputEvent ControllerAdded(int device) {
        auto e = Make(Kind::ControllerAdded, {});
        e.Device = device;
        return e;
    }
    static InputEvent ControllerRemoved(int device) {
        auto e = Make(Kind::ControllerRemoved, {});
        e.Device = device;
        return e;
    }
    static InputEvent ControllerAxisMotion(int device, ControllerAxis axis, float value) {
        auto e = Make(Kind::ControllerAxisMotion, {});
        e.Device = device;
        e.Axis = axis;
        e.Amount = value;
        return e;
    }
    static InputEvent ControllerDown(int device, ControllerButton button) {
        auto e = Make(Kind::ControllerDown, {});
        e.Device = device;
        e.Pad = button;
        return e;
    }
    static InputEvent ControllerUp(int device, ControllerButton button) {
        auto e = Make(Kind::ControllerUp, {});
        e.Device = device;
        e.Pad = button;
        return e;
    }

private:
    static InputEvent Make(Kind kind, Vector2 position) {
        InputEvent e;
        e.Type = kind;
        e.Position = position;
        return e;
    }
};

} // namespace Engine

#include <deque>

namespace Engine {

/// Raw events waiting for a snapshot, oldest first.
using InputQueue = std::deque<InputEvent>;

} // namespace Engine
