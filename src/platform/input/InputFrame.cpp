/*
 * Turns a queue of raw input events into one frame's state and leaves in the queue what must wait.
 * Advance first clears the per-frame flags through StartFrame, then sends events through Apply,
 * whose handlers answer true for used up or ignored and false for postponed. The Waiting flags,
 * _mouseWaiting and _waitingFingers remember a postponement, so later events of that control
 * cannot overtake earlier ones. The touch list is rebuilt last, from the fingers as the events
 * left them.
 */
#include "platform/input/InputFrame.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
using Kind = InputEvent::Kind;

bool IsMouseEvent(Kind kind) {
    return kind == Kind::MouseMove || kind == Kind::MouseDown || kind == Kind::MouseUp || kind == Kind::MouseWheel;
}
bool IsFingerEvent(Kind kind) {
    return kind == Kind::FingerDown || kind == Kind::FingerMove || kind == Kind::FingerUp || kind == Kind::FingerCancel;
}
} // namespace

void InputFrame::Clear() {
    *this = InputFrame();
}

void InputFrame::Advance(InputQueue& queue, bool mobile) {
    // Must come before an event is applied: Changed and Waiting still hold last frame's answers
    // and would make Press put off events for no reason.
    StartFrame();
    InputQueue waiting;
    for (const InputEvent& event : queue) {
        // Phones synthesise mouse events from touches and desktops the reverse; reading both would count
        // every tap twice, so each platform listens to exactly one of them.
        if (mobile ? IsMouseEvent(event.Type) : IsFingerEvent(event.Type)) continue;
        if (!Apply(event)) waiting.push_back(event);
    }
    queue.swap(waiting);

    _touches.clear();
    _touches.reserve(_fingers.size());
    for (Finger& finger : _fingers) {
        Touch& touch = finger.State;
        touch.DeltaPosition = touch.Position - finger.LastFramePosition;
        // Changed here means the finger began, ended or was cancelled this frame, and that phase
        // must stand. Other fingers get theirs from movement: going from (10, 10) to (14, 10)
        // reads Moved with delta (4, 0).
        if (!finger.Changed)
            touch.Phase = touch.DeltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
        _touches.push_back(touch);
    }
}

void InputFrame::StartFrame() {
    // Held is left alone because it lasts across frames; the other four flags describe a single
    // frame.
    auto reset = [](Switch& control) { control.Down = control.Up = control.Changed = control.Waiting = false; };
    for (Switch& button : _mouse)
        reset(button);
    for (Switch& key : _keys)
        reset(key);
    for (auto& [device, controller] : _controllers)
        for (Switch& button : controller.Buttons)
            reset(button);
    _mouseWaiting = false;
    _mousePinned = false;
    _lastMousePosition = _mousePosition;
    _wheel = 0;

    // Ended fingers were listed in the frame just past. Removing them before events are applied
    // lets a waiting FingerDown with the same id start a new touch.
    std::erase_if(_fingers, [](const Finger& finger) {
        return finger.State.Phase == TouchPhase::Ended || finger.State.Phase == TouchPhase::Canceled;
    });
    for (Finger& finger : _fingers) {
        finger.Changed = false;
        finger.LastFramePosition = finger.State.Position;
    }
    _waitingFingers.clear();
}

bool InputFrame::Apply(const InputEvent& event) {
    if (IsMouseEvent(event.Type)) return ApplyMouse(event);
    if (IsFingerEvent(event.Type)) return ApplyFinger(event);
    if (event.Type == Kind::KeyDown || event.Type == Kind::KeyUp) {
        // None and values outside the table count as used up, so they leave the queue instead of
        // coming back every frame.
        if (event.Key == KeyCode::None || Index(event.Key) >= _keys.size()) return true;
        return Press(_keys[Index(event.Key)], event.Type == Kind::KeyDown);
    }
    return ApplyController(event);
}

// For a down and an up in one frame, the down sets Held and the up finds Changed and waits, so
// Down shows in this frame and Up in the next. An event that asks for the state the control
// already has is used up without effect.
bool InputFrame::Press(Switch& control, bool down) {
    // Tested first, because after down, up, down the last down matches Held and would be swallowed
    // while the up is still queued.
    if (control.Waiting) return false;
    if (control.Held == down) return true;
    if (control.Changed) {
        control.Waiting = true;
        return false;
    }
    control.Held = down;
    (down ? control.Down : control.Up) = true;
    control.Changed = true;
    return true;
}

bool InputFrame::ApplyMouse(const InputEvent& event) {
    if (_mouseWaiting) return false;
    auto wait = [this] {
        _mouseWaiting = true;
        return false;
    };
    if (event.Type == Kind::MouseWheel) {
        _wheel += event.Amount;
        return true;
    }
    // An event at the pinned spot still goes through, so two buttons pressed at the same position
    // both register in one frame.
    if (_mousePinned && event.Position != _mousePosition) return wait();
    if (event.Type == Kind::MouseMove) {
        _mousePosition = event.Position;
        return true;
    }
    if (!ValidButton(event.Button)) return true;
    Switch& button = _mouse[Index(event.Button)];
    const bool down = event.Type == Kind::MouseDown;
    _mousePosition = event.Position;
    if (button.Held == down) return true;
    if (button.Changed) return wait();
    button.Held = down;
    (down ? button.Down : button.Up) = true;
    button.Changed = true;
    _mousePinned = true;
    return true;
}

InputFrame::Finger* InputFrame::FindFinger(int id) {
    auto found =
        std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.State.FingerId == id; });
    return found == _fingers.end() ? nullptr : &*found;
}

bool InputFrame::ApplyFinger(const InputEvent& event) {
    if (std::find(_waitingFingers.begin(), _waitingFingers.end(), event.Finger) != _waitingFingers.end()) return false;
    Finger* finger = FindFinger(event.Finger);
    if (!finger) {
        // Moves and lifts of a finger we never saw go down (it was down before the window had focus) say nothing.
        if (event.Type != Kind::FingerDown) return true;
        Finger added;
        added.State.FingerId = event.Finger;
        added.State.Phase = TouchPhase::Began;
        added.State.Position = event.Position;
        added.LastFramePosition = event.Position;
        added.Changed = true;
        _fingers.push_back(added);
        return true;
    }
    // Covers a finger that began this frame as well as one that lifted; a FingerDown reusing a
    // lifted id waits here until StartFrame has removed the old touch.
    if (finger->Changed) {
        _waitingFingers.push_back(event.Finger);
        return false;
    }
    switch (event.Type) {
    // A second down without a lift between is taken as a move.
    case Kind::FingerDown:
    case Kind::FingerMove:
        finger->State.Position = event.Position;
        break;
    case Kind::FingerUp:
        finger->State.Position = event.Position;
        finger->State.Phase = TouchPhase::Ended;
        finger->Changed = true;
        break;
    case Kind::FingerCancel:
        finger->State.Phase = TouchPhase::Canceled;
        finger->Changed = true;
        break;
    default:
        break;
    }
    return true;
}

bool InputFrame::ApplyController(const InputEvent& event) {
    switch (event.Type) {
    case Kind::ControllerAdded:
        // Called for its side effect: operator[] creates the entry at rest and leaves an existing
        // one as it is.
        _controllers[event.Device];
        return true;
    case Kind::ControllerRemoved:
        _controllers.erase(event.Device);
        return true;
    case Kind::ControllerAxisMotion:
        if (Index(event.Axis) < static_cast<size_t>(ControllerAxis::Count))
            _controllers[event.Device].Axes[Index(event.Axis)] = Mathf::Clamp(event.Amount, -1.0f, 1.0f);
        return true;
    case Kind::ControllerDown:
    case Kind::ControllerUp:
        if (Index(event.Pad) >= static_cast<size_t>(ControllerButton::Count)) return true;
        return Press(_controllers[event.Device].Buttons[Index(event.Pad)], event.Type == Kind::ControllerDown);
    default:
        return true;
    }
}

float InputFrame::ControllerAxisValue(ControllerAxis axis) const {
    float best = 0;
    for (const auto& [device, controller] : _controllers) {
        const float value = controller.Axes[Index(axis)];
        // Strictly greater, so on equal pushes the lowest device number wins. The sign is kept:
        // 0.5 and -0.8 give -0.8.
        if (std::fabs(value) > std::fabs(best)) best = value;
    }
    return best;
}

bool InputFrame::ControllerHeld(ControllerButton button) const {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const auto& entry) { return entry.second.Buttons[Index(button)].Held; });
}
bool InputFrame::ControllerWentDown(ControllerButton button) const {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const auto& entry) { return entry.second.Buttons[Index(button)].Down; });
}
bool InputFrame::ControllerWentUp(ControllerButton button) const {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const auto& entry) { return entry.second.Buttons[Index(button)].Up; });
}

} // namespace Engine
