/*
 * Flattens a waypoint network into arrays that refer to nodes by number. The first pass numbers
 * the waypoints and the second writes their edges; the numbering must be complete first, as an
 * edge may lead to a later waypoint. Positions and lengths are those at build time.
 */
#include "population/WaypointNetworkIndex.h"

#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <unordered_map>

namespace Tarvik {

std::shared_ptr<const WaypointNetworkIndex> WaypointNetworkIndex::Build(const WaypointSystem& network) {
    auto index = std::make_shared<WaypointNetworkIndex>();
    // Counts empty and repeated entries too, so it can exceed the number of nodes.
    index->ListSize = network.waypoints.size();
    std::unordered_map<const Waypoint*, std::int32_t> place;
    place.reserve(network.waypoints.size());
    for (const auto& handle : network.waypoints) {
        Waypoint* waypoint = handle.Get();
        // A waypoint listed twice is one node, at its first place.
        if (!waypoint || place.count(waypoint)) continue;
        place.emplace(waypoint, static_cast<std::int32_t>(index->Nodes.size()));
        index->Nodes.push_back(waypoint);
        index->Handles.push_back(handle);
        index->Positions.push_back(waypoint->Position());
    }
    index->First.reserve(index->Nodes.size() + 1);
    for (std::size_t i = 0; i < index->Nodes.size(); ++i) {
        index->First.push_back(static_cast<std::int32_t>(index->Targets.size()));
        for (const auto& connection : index->Nodes[i]->connections) {
            auto found = place.find(connection.Get());
            // Drops empty connections and those leading outside this network.
            if (found == place.end()) continue;
            index->Targets.push_back(found->second);
            index->Lengths.push_back(Engine::Vector3::Distance(
                index->Positions[i], index->Positions[static_cast<std::size_t>(found->second)]));
        }
    }
    // The closing entry lets node i's edges run from First[i] up to, not including, First[i + 1].
    // Nodes with 2, 0 and 1 edges give 0, 2, 2, 3.
    index->First.push_back(static_cast<std::int32_t>(index->Targets.size()));
    return index;
}

} // namespace Tarvik
