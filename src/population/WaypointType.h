#pragma once
#include "platform/scene/Reflection.h"

#include <string>

namespace Tarvik {

/// The kind of a path network; each value indexes PathIE and DepotManager::PathColors.
enum class WaypointType { Walking = 0, Street = 1, Boat = 2, Fish = 3, Airlines = 4 };
ENGINE_ENUM_NAMES(WaypointType, {{WaypointType::Walking, "Walking"},
                                 {WaypointType::Street, "Street"},
                                 {WaypointType::Boat, "Boat"},
                                 {WaypointType::Fish, "Fish"},
                                 {WaypointType::Airlines, "Airlines"}})

/// The name of a type ("Walking"), or its number when it has none.
std::string ToString(WaypointType waypointType);

/// The number of path networks an island carries, one per WaypointType.
inline constexpr int WaypointTypeCount = 5;

} // namespace Tarvik
