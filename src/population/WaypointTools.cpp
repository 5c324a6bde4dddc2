#include "population/WaypointTools.h"

#include "platform/spline/Spline.h"
#include "population/Waypoint.h"
#include "population/WaypointNetworkIndex.h"
#include "population/WaypointSystem.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <utility>

namespace Tarvik::WaypointTools {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// True when one of the given nodes has been destroyed since the index was built; the network then drops it.
bool Stale(const WaypointSystem& network, const WaypointNetworkIndex& index, const std::vector<std::int32_t>& used) {
    for (std::int32_t node : used)
        if (node >= 0 && !index.Alive(node)) {
            network.NetworkChanged();
            return true;
        }
    return false;
}

} // namespace

std::int32_t NearestNode(const WaypointNetworkIndex& index, Engine::Vector3 position) {
    float best = Infinity;
    std::int32_t result = -1;
    const std::size_t count = index.Positions.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float distance = Engine::Vector3::Distance(index.Positions[i], position);
        if (distance < best) {
            best = distance;
            result = static_cast<std::int32_t>(i);
        }
    }
    return result;
}

std::vector<std::int32_t> ShortestRoute(const WaypointNetworkIndex& index, std::int32_t start, std::int32_t goal) {
    const std::size_t count = index.Nodes.size();
    if (start < 0 || goal < 0 || static_cast<std::size_t>(start) >= count || static_cast<std::size_t>(goal) >= count)
        return {};
    std::vector<float> score(count, Infinity);
    std::vector<std::int32_t> predecessor(count, -1);
    using Entry = std::pair<float, std::int32_t>;
    // A node may sit in the heap more than once; entries whose score has since improved are stale and skipped.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    score[static_cast<std::size_t>(start)] = 0;
    open.emplace(0.0f, start);
    while (!open.empty()) {
        const auto [taken, current] = open.top();
        open.pop();
        const auto at = static_cast<std::size_t>(current);
        if (taken > score[at]) continue;
        if (current == goal) {
            std::vector<std::int32_t> route;
            for (std::int32_t node = goal; node >= 0; node = predecessor[static_cast<std::size_t>(node)])
                route.push_back(node);
            std::reverse(route.begin(), route.end());
            return route;
        }
        const auto last = static_cast<std::size_t>(index.First[at + 1]);
        for (auto edge = static_cast<std::size_t>(index.First[at]); edge < last; ++edge) {
            const auto next = static_cast<std::size_t>(index.Targets[edge]);
            const float tentative = score[at] + index.Lengths[edge];
            if (tentative < score[next]) {
                score[next] = tentative;
                predecessor[next] = current;
                open.emplace(tentative, static_cast<std::int32_t>(next));
            }
        }
    }
    return {};
}

Waypoint* GetNearestWaypoint(const WaypointSystem& spline, Engine::Vector3 position) {
    // A second pass runs only when a waypoint was destroyed since the search copy was made.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const WaypointNetworkIndex& index = spline.Index();
        const std::int32_t node = NearestNode(index, position);
        if (Stale(spline, index, {node})) continue;
        return node < 0 ? nullptr : index.Nodes[static_cast<std::size_t>(node)];
    }
    return nullptr;
}

std::vector<Waypoint*> GetShortestPath(const WaypointSystem& waypointSystem, Engine::Vector3 _start,
                                       Engine::Vector3 _finish) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const WaypointNetworkIndex& index = waypointSystem.Index();
        const std::int32_t start = NearestNode(index, _start);
        const std::int32_t goal = NearestNode(index, _finish);
        std::vector<std::int32_t> nodes = ShortestRoute(index, start, goal);
        // A waypoint destroyed since the copy was made would be handed out dangling: rebuild and search again.
        if (Stale(waypointSystem, index, nodes) || Stale(waypointSystem, index, {start, goal})) continue;
        std::vector<Waypoint*> route;
        route.reserve(nodes.size());
        for (std::int32_t node : nodes)
            route.push_back(index.Nodes[static_cast<std::size_t>(node)]);
        return route;
    }
    return {};
}

void SetBendra(Engine::Spline& spline, const WaypointSystem& waypointSystem, Engine::Vector3 start,
               Engine::Vector3 finish) {
    spline.Clear();
    // The start goes in world space like the waypoints, so the path is right wherever its object stands.
    spline.AddPoint(start, Engine::SplineSpace::World);
    for (Waypoint* waypoint : GetShortestPath(waypointSystem, start, finish))
        spline.AddPoint(waypoint->Position(), Engine::SplineSpace::World);
}

float RouteLength(const std::vector<Waypoint*>& route) {
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        length += Engine::Vector3::Distance(route[i - 1]->Position(), route[i]->Position());
    return length;
}

} // namespace Tarvik::WaypointTools
