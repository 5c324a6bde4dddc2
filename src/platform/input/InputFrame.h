#pragma once
#include "platform/input/InputEvent.h"

#include <array>
#include <map>
#include <vector>

namespace Engine {

/// The input state of one frame, and the rules that turn queued raw events into it.
///
/// Rules, applied by Advance in event order:
/// - A button, key or finger changes at most once per frame; a second change waits in the queue for the next frame,
///   together with every later event of the same control (for the mouse: every later mouse event).
/// - Once a mouse button has changed in a frame the pointer stays where it changed, so the frame of a press shows
///   where it was pressed; a later move waits for the next frame.
/// - A finger's first frame shows where it went down; its moves in that frame wait for the next one.
/// - A touch that ends is listed in its last frame with phase Ended or Canceled and is gone in the next.
/// - On mobile platforms mouse events are dropped, elsewhere touch events are: one pointer source per platform.
class InputFrame {
public:
    /// Starts the next frame from the queued events; what must wait stays in queue, in order.
    void Advance(InputQueue& queue, bool mobile);
    /// Forgets everything, as at start-up.
    void Clear();

    /// Touches in the order their fingers went down, ended ones included in their last frame.
    const std::vector<Touch>& Touches() const { return _touches; }

    bool MouseHeld(int button) const { return ValidButton(button) && _mouse[Index(button)].Held; }
    bool MouseWentDown(int button) const { return ValidButton(button) && _mouse[Index(button)].Down; }
    bool MouseWentUp(int button) const { return ValidButton(button) && _mouse[Index(button)].Up; }
    /// Screen pixels, origin at the bottom left; stays where the mouse was last seen.
    Vector2 MousePosition() const { return _mousePosition; }
    /// Pointer movement since the previous frame, pixels.
    Vector2 MouseDelta() const { return _mousePosition - _lastMousePosition; }
    /// Wheel notches this frame, positive away from the user.
    float MouseWheel() const { return _wheel; }

    bool KeyHeld(KeyCode key) const { return _keys[Index(key)].Held; }
    bool KeyWentDown(KeyCode key) const { return _keys[Index(key)].Down; }
    bool KeyWentUp(KeyCode key) const { return _keys[Index(key)].Up; }

    /// The value of this control on the connected controller that pushes it farthest; 0 with none connected.
    float ControllerAxisValue(ControllerAxis axis) const;
    /// True when any connected controller holds the button (went down / went up this frame).
    bool ControllerHeld(ControllerButton button) const;
    bool ControllerWentDown(ControllerButton button) const;
    bool ControllerWentUp(ControllerButton button) const;
    int ControllerCount() const { return static_cast<int>(_controllers.size()); }

private:
    struct Switch {
        bool Held = false;
        bool Down = false;
        bool Up = false;
        bool Changed = false;
        bool Waiting = false; ///< an event of this control was put off; the rest of its events wait too
    };
    struct Finger {
        Touch State;
        Vector2 LastFramePosition;
        bool Changed = false;
    };
    struct Controller {
        std::array<float, static_cast<size_t>(ControllerAxis::Count)> Axes{};
        std::array<Switch, static_cast<size_t>(ControllerButton::Count)> Buttons{};
    };

    static bool ValidButton(int button) { return button >= 0 && button < MouseButtonCount; }
    template <class E> static size_t Index(E value) { return static_cast<size_t>(value); }
    static size_t Index(int value) { return static_cast<size_t>(value); }

    void StartFrame();
    /// Applies the event now (true) or says it must wait for the next frame (false).
    bool Apply(const InputEvent& event);
    bool ApplyMouse(const InputEvent& event);
    bool ApplyFinger(const InputEvent& event);
    bool ApplyController(const InputEvent& event);
    static bool Press(Switch& control, bool down);
    Finger* FindFinger(int id);

    std::vector<Finger> _fingers;
    std::vector<int> _waitingFingers;
    std::vector<Touch> _touches;
    std::array<Switch, MouseButtonCount> _mouse{};
    bool _mouseWaiting = false;
    bool _mousePinned = false;
    Vector2 _mousePosition;
    Vector2 _lastMousePosition;
    float _wheel = 0;
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> _keys{};
    std::map<int, Controller> _controllers;
};

} // namespace Engine
