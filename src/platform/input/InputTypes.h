#pragma once
#include "platform/math/Vector2.h"

#include <optional>
#include <string_view>

namespace Engine {

/// Keys the game can read. Letters and digits keep their layout-free meaning (the key labelled A).
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, PageUp, PageDown, Home, End,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count ///< number of key codes; not a key
};
// clang-format on

/// The key's name as scripts write it ("A", "Space", "LeftArrow"); "None" for unknown values.
std::string_view KeyName(KeyCode key);
/// The key with this name, ignoring case; nullopt when there is none.
std::optional<KeyCode> KeyFromName(std::string_view name);

/// Where a finger is in its life. A touch is listed in the frame it ends (Ended or Canceled) and gone the next.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen as seen in this frame's snapshot.
struct Touch {
    /// Stable for the finger's whole life; a new finger may reuse the number of one that is gone.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// Screen pixels, origin at the bottom left.
    Vector2 Position;
    /// Position change since the previous frame's snapshot; zero in the frame it began.
    Vector2 DeltaPosition;
};

/// Mouse buttons are numbered 0 left, 1 right, 2 middle.
inline constexpr int MouseButtonCount = 3;

/// Analog controls of a game controller; sticks and triggers read -1..1 and 0..1, stick y positive up.
enum class ControllerAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
/// Digital controls of a game controller, by position (South is the bottom face button).
// clang-format off
enum class ControllerButton {
    South, East, West, North, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
// clang-format on

std::string_view ControllerAxisName(ControllerAxis axis);
std::optional<ControllerAxis> ControllerAxisFromName(std::string_view name);
std::string_view ControllerButtonName(ControllerButton button);
std::optional<ControllerButton> ControllerButtonFromName(std::string_view name);

} // namespace Engine
