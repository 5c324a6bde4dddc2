#pragma once
#include <cstdint>

namespace Engine {

/// The type a save key holds. The numbers are written to save files: never renumber them.
enum class SaveValueType : int { Int = 1, Bool = 2, DateTime = 3 };

/// One stored value: an int as itself, a bool as 0 or 1, a date as DateTime::Microseconds().
struct SaveValue {
    SaveValueType Type = SaveValueType::Int;
    std::int64_t Value = 0;

    bool operator==(const SaveValue&) const = default;
};

/// The name of a value type for log lines ("int", "bool", "date").
const char* ToString(SaveValueType type);

} // namespace Engine
