/*
 * Turns a network kind into text by scanning its name table; an unlisted value such as 7 becomes
 * "7".
 */
#include "population/WaypointType.h"

namespace Tarvik {

std::string ToString(WaypointType waypointType) {
    for (const Engine::EnumEntry& entry : EngineEnumNames(static_cast<WaypointType*>(nullptr)))
        if (entry.Value == static_cast<std::int64_t>(waypointType)) return entry.Name;
    return std::to_string(static_cast<int>(waypointType));
}

} // namespace Tarvik
