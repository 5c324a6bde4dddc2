#pragma once
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

class Waypoint;
class WaypointSystem;

namespace Engine {
class Spline;
}

namespace Tarvik {

struct WaypointNetworkIndex;

/// Nearest waypoints and shortest routes over one network, by 3-D straight-line lengths in single precision.
/// Stateless apart from the network's own search copy. Main thread only.
namespace WaypointTools {

/// The waypoint nearest the world position; the earliest in the list among equally near ones; nullptr when the
/// network has no waypoint.
Waypoint* GetNearestWaypoint(const WaypointSystem& spline, Engine::Vector3 position);

/// The shortest route from the waypoint nearest _start to the waypoint nearest _finish, both included (one
/// waypoint when they are the same); empty when there is none. Connections that are empty or lead out of the
/// network are passed over.
std::vector<Waypoint*> GetShortestPath(const WaypointSystem& waypointSystem, Engine::Vector3 _start,
                                       Engine::Vector3 _finish);

/// Refills the spline with start and then every waypoint of the shortest route towards finish, all given in
/// world space; finish itself is not added. With no route the spline holds start alone.
void SetBendra(Engine::Spline& spline, const WaypointSystem& waypointSystem, Engine::Vector3 start,
               Engine::Vector3 finish);

/// The node nearest position (strictly nearer replaces, so the earliest wins), or -1 for an empty index.
std::int32_t NearestNode(const WaypointNetworkIndex& index, Engine::Vector3 position);

/// The nodes of a shortest route from start to goal, both included; empty when goal cannot be reached. The goal
/// is recognised when it is taken as the nearest open node, so the route is a shortest one.
std::vector<std::int32_t> ShortestRoute(const WaypointNetworkIndex& index, std::int32_t start, std::int32_t goal);

/// The summed straight-line length of a route of waypoints.
float RouteLength(const std::vector<Waypoint*>& route);

} // namespace WaypointTools
} // namespace Tarvik
