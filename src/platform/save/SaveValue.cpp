/*
 * Gives value types static text names that callers must not free.
 */
#include "platform/save/SaveValue.h"

namespace Engine {

const char* ToString(SaveValueType type) {
    switch (type) {
    case SaveValueType::Int:
        return "int";
    case SaveValueType::Bool:
        return "bool";
    case SaveValueType::DateTime:
        return "date";
    }
    // Reached only by numbers outside the enum, such as 4.
    return "unknown";
}

} // namespace Engine
