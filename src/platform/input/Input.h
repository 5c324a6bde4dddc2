#pragma once
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

class InputFrame;
class VirtualJoystick;

/// The game's view of the player's input: one snapshot per frame, taken in Phase::InputSnapshot before any fixed
/// step, so every reading below stays the same for the whole frame. See InputFrame for how raw events become
/// a snapshot. Screen positions are pixels with the origin at the bottom left.
class Input {
public:
    /// Fingers on the screen this frame, ended ones included in their last frame. Always 0 off mobile platforms.
    static int TouchCount();
    /// Touch 0 .. TouchCount()-1, in the order the fingers went down.
    static Touch GetTouch(int index);

    /// Mouse button 0 left, 1 right, 2 middle; never true on mobile platforms.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    /// Wheel notches this frame, positive away from the user.
    static float MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// A named axis of the binding table; an unknown name logs an error once and reads 0.
    static float GetAxis(std::string_view name);
    /// A named button of the binding table; an unknown name logs an error once and reads false.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// True when the UI reports the pointer over one of its elements; false until a UI installs its test.
    static bool IsPointerOverUi();
    /// Installs the UI's pointer-over-UI test; an empty function removes it.
    static void SetPointerOverUiProvider(std::function<bool()> provider);

    /// Queues a raw event for the next snapshot (the window backend calls this as events arrive).
    static void Push(const InputEvent& event);
    /// Adds a source that is pumped at the start of every snapshot, after the ones added before it.
    static void AddSource(std::shared_ptr<InputSource> source);
    static void RemoveSource(const InputSource* source);

    /// Takes the frame's snapshot: pumps the sources, applies the queued events, reads the joystick.
    /// InputSystem calls this in Phase::InputSnapshot; nothing else should.
    static void TakeSnapshot();
    /// The snapshot itself, for systems that read raw state (the joystick, the UI).
    static const InputFrame& Frame();
    /// The binding table and the on-screen stick.
    static VirtualJoystick& Joystick();

    /// Back to start-up state: no events, no sources, default bindings, no UI test.
    static void Reset();
};

} // namespace Engine
