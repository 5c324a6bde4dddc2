#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

class Waypoint;
class WaypointSystem;

namespace Tarvik {

/// A flat, read-only copy of one network for route searches: the live waypoints in list order, their positions
/// and their connections as index ranges with lengths. Built on first use and kept by the network until it is
/// told that it changed; networks never change while the game runs. Main thread only.
struct WaypointNetworkIndex {
    /// The live waypoints of the network, in list order; empty entries are left out.
    std::vector<Waypoint*> Nodes;
    std::vector<Engine::Ref<Waypoint>> Handles;
    std::vector<Engine::Vector3> Positions;
    /// Connections of node i are Targets[First[i]] ... Targets[First[i + 1] - 1], in list order, with their
    /// straight-line lengths; empty entries and waypoints outside the network are left out.
    std::vector<std::int32_t> First;
    std::vector<std::int32_t> Targets;
    std::vector<float> Lengths;
    /// The size of the network's list when this was built, so a grown or shrunk list is noticed.
    std::size_t ListSize = 0;

    /// Reads a network as it stands now.
    static std::shared_ptr<const WaypointNetworkIndex> Build(const WaypointSystem& network);
    /// True while the node is still alive.
    bool Alive(std::int32_t node) const { return static_cast<bool>(Handles[static_cast<std::size_t>(node)]); }
};

} // namespace Tarvik
