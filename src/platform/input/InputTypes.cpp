/*
 * Converts keys, controller axes and controller buttons to their names and back through one table
 * per enum, in which an entry's position is the enum's value. The public functions just pick the
 * table; NameAt goes from value to name, and FindName from name to value by a linear search that
 * ignores case.
 */
#include "platform/input/InputTypes.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {
// Indexed by the enum's value, so the order here must follow the enum.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> keyNames{
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Tab",         "Backspace",
    "Delete",     "LeftArrow",   "RightArrow",
    "UpArrow",    "DownArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "Minus",
    "Equals",     "PageUp",      "PageDown",
    "Home",       "End",         "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",
};

// Entries pair with ControllerAxis by position. A value added to the enum without a name here
// still compiles and leaves an empty view at the end, so both must change together.
constexpr std::array<std::string_view, static_cast<size_t>(ControllerAxis::Count)> axisNames{
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};

constexpr std::array<std::string_view, static_cast<size_t>(ControllerButton::Count)> buttonNames{
    "South",      "East",         "West",          "North",  "Back",     "Start",    "LeftStick",
    "RightStick", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
};

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns the first match at or after first, so a caller can hide leading entries. In axisNames,
// "leftx" matches index 0 and becomes LeftX.
template <class Enum, size_t N>
std::optional<Enum> FindName(const std::array<std::string_view, N>& names, std::string_view name, size_t first) {
    for (size_t i = first; i < N; ++i)
        if (SameIgnoringCase(names[i], name)) return static_cast<Enum>(i);
    return std::nullopt;
}

// A negative enum value turns into a huge index and, like Count, gives "None".
template <size_t N> std::string_view NameAt(const std::array<std::string_view, N>& names, size_t index) {
    return index < N ? names[index] : std::string_view("None");
}
} // namespace

std::string_view KeyName(KeyCode key) {
    return NameAt(keyNames, static_cast<size_t>(key));
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // "None" is a value of the enum but never a key a script may press.
    return FindName<KeyCode>(keyNames, name, 1);
}

std::string_view ControllerAxisName(ControllerAxis axis) {
    return NameAt(axisNames, static_cast<size_t>(axis));
}
// Searches from 0, because this enum has no None to leave out.
std::optional<ControllerAxis> ControllerAxisFromName(std::string_view name) {
    return FindName<ControllerAxis>(axisNames, name, 0);
}
std::string_view ControllerButtonName(ControllerButton button) {
    return NameAt(buttonNames, static_cast<size_t>(button));
}
std::optional<ControllerButton> ControllerButtonFromName(std::string_view name) {
    return FindName<ControllerButton>(buttonNames, name, 0);
}

} // namespace Engine
