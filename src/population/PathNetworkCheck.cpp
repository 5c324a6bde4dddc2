/*
 * Vets an island's path networks and reports one fatal fault or a list of warnings. The overload
 * taking a root object finds the PathIE below it, delegates to the other overload and adds the
 * file name. That one goes network by network: it numbers the waypoints, turns their connections
 * into index links, then tests reachability and distances on the result. It stops at the first
 * fault but keeps the warnings gathered so far. Entrances come last, because they are measured
 * against the walking positions saved along the way.
 */
#include "population/PathNetworkCheck.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "population/PathIE.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Tarvik::PathNetworkCheck {

namespace {

// Has the same value as the distance PathManager uses to pick destinations. If only one of them
// changes, these warnings no longer predict when it falls back to the farthest waypoint. The
// message texts spell out the 20 as well.
constexpr float FarDistance = 20.0f;

bool Finite(Engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Engine::LoadError Fault(std::string_view file, const Engine::GameObject& object, std::string component,
                        std::string field, std::string message) {
    return {std::string(file), ObjectPath(object), std::move(component), std::move(field), std::move(message)};
}

// Every node reaches every other along the links, and back: one forward and one backward walk from node 0.
bool StronglyConnected(const std::vector<std::vector<std::size_t>>& forward) {
    const std::size_t count = forward.size();
    if (count < 2) return true;
    // Walking the reversed links from node 0 finds the nodes that can reach it. With links 0 to 1
    // and 1 to 2 only, the forward walk reaches all 3 nodes but the backward walk only node 0, so
    // the answer is false.
    std::vector<std::vector<std::size_t>> backward(count);
    for (std::size_t from = 0; from < count; ++from)
        for (std::size_t to : forward[from])
            backward[to].push_back(from);
    const std::vector<std::vector<std::size_t>>* directions[] = {&forward, &backward};
    for (const auto* links : directions) {
        std::vector<bool> seen(count, false);
        std::vector<std::size_t> stack{0};
        seen[0] = true;
        std::size_t reached = 1;
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            for (std::size_t next : (*links)[at])
                if (!seen[next]) {
                    // Marked when pushed, not when popped, so a node enters the stack once even
                    // with cycles or repeated links.
                    seen[next] = true;
                    ++reached;
                    stack.push_back(next);
                }
        }
        if (reached != count) return false;
    }
    return true;
}

// A waypoint tested against its own network is at distance 0 from itself and never counts as far,
// so a network with a single waypoint gets the warning. An empty list gives false.
bool HasFarWaypoint(const std::vector<Engine::Vector3>& positions, Engine::Vector3 from) {
    return std::any_of(positions.begin(), positions.end(),
                       [&](Engine::Vector3 p) { return Engine::Vector3::Distance(p, from) >= FarDistance; });
}

} // namespace

std::string ObjectPath(const Engine::GameObject& object) {
    std::string path = object.Name();
    // Walks up from the object and puts each parent's name in front, so the root's name ends up
    // first.
    for (const Engine::Transform* parent = object.transform()->Parent(); parent; parent = parent->Parent())
        path = parent->gameObject()->Name() + "/" + path;
    return path;
}

PathCheckResult Check(const Engine::GameObject& root, std::string_view file,
                      const std::vector<Engine::Vector3>& entrances) {
    PathCheckResult result;
    const std::vector<PathIE*> found = root.GetComponentsInChildren<PathIE>(true);
    if (found.empty()) {
        result.Error = Fault(file, root, "Tarvik.PathIE", "", "the island has no path networks");
        return result;
    }
    // Only the first PathIE found is checked. The other overload leaves File empty, so it is
    // filled in here.
    result = Check(*found.front(), entrances);
    if (result.Error) result.Error->File = std::string(file);
    return result;
}

PathCheckResult Check(const PathIE& paths, const std::vector<Engine::Vector3>& entrances) {
    PathCheckResult result;
    const std::string_view file;
    // Checked first, since the loop below casts each slot number to a WaypointType and needs one
    // slot per type.
    if (paths.WaypointSystems.size() != static_cast<std::size_t>(WaypointTypeCount)) {
        result.Error = Fault(file, *paths.gameObject(), "Tarvik.PathIE", "WaypointSystems",
                             "expected 5 networks (Walking, Street, Boat, Fish, Airlines), got " +
                                 std::to_string(paths.WaypointSystems.size()));
        return result;
    }
    std::vector<Engine::Vector3> walking;
    for (std::size_t slot = 0; slot < paths.WaypointSystems.size(); ++slot) {
        // An empty slot counts as an empty network.
        const WaypointSystem* network = paths.WaypointSystems[slot].Get();
        if (!network) continue;
        const std::string type = ToString(static_cast<WaypointType>(slot));
        if (static_cast<std::size_t>(network->WaypointType) != slot) {
            result.Error = Fault(file, *network->gameObject(), "WaypointSystem", "WaypointType",
                                 "the network at index " + std::to_string(slot) + " must be of type " + type +
                                     ", not " + ToString(network->WaypointType));
            return result;
        }
        // Maps each waypoint to its index in nodes, the numbering that the links use.
        std::unordered_map<const Waypoint*, std::size_t> place;
        std::vector<const Waypoint*> nodes;
        for (std::size_t k = 0; k < network->waypoints.size(); ++k) {
            const std::string field = "waypoints[" + std::to_string(k) + "]";
            const Waypoint* waypoint = network->waypoints[k].Get();
            if (!waypoint) {
                result.Error = Fault(file, *network->gameObject(), "WaypointSystem", field, "empty waypoint entry");
                return result;
            }
            if (waypoint->transform()->Parent() != network->transform()) {
                result.Error =
                    Fault(file, *network->gameObject(), "WaypointSystem", field,
                          "waypoint " + ObjectPath(*waypoint->gameObject()) + " is not a direct child of its network");
                return result;
            }
            if (!Finite(waypoint->Position())) {
                result.Error = Fault(file, *waypoint->gameObject(), "Transform", "position",
                                     "the waypoint's position is not a finite number");
                return result;
            }
            // A waypoint listed twice keeps its first number, because emplace refuses a repeated
            // key: A, B, A gives A = 0 and B = 1. A second node for it would have no incoming
            // links and would break the reachability test.
            if (place.emplace(waypoint, nodes.size()).second) nodes.push_back(waypoint);
        }
        // Needs a second pass, because a connection may name a waypoint that stands later in the
        // list and has no number until the first pass ends.
        std::vector<std::vector<std::size_t>> links(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Waypoint& waypoint = *nodes[i];
            for (std::size_t k = 0; k < waypoint.connections.size(); ++k) {
                const Waypoint* target = waypoint.connections[k].Get();
                // An empty connection is skipped, while an empty waypoint entry above is a fault.
                if (!target) continue;
                auto to = place.find(target);
                if (to == place.end()) {
                    result.Error =
                        Fault(file, *waypoint.gameObject(), "Waypoint", "connections[" + std::to_string(k) + "]",
                              "connection to " + ObjectPath(*target->gameObject()) +
                                  ", which is not a waypoint of the same network");
                    return result;
                }
                links[i].push_back(to->second);
                const auto& back = target->connections;
                if (std::find(back.begin(), back.end(), &waypoint) == back.end())
                    result.Warnings.push_back("One-way connection in the " + type + " network: " + waypoint.Name() +
                                              " -> " + target->Name());
            }
        }
        // An empty network passes without a warning of its own. If it is the walking one, the
        // walking list stays empty and every entrance is warned about below.
        if (nodes.empty()) continue;
        if (!StronglyConnected(links))
            result.Warnings.push_back("The " + type + " network does not lead from every waypoint to every other");
        std::vector<Engine::Vector3> positions;
        for (const Waypoint* node : nodes)
            positions.push_back(node->Position());
        for (const Waypoint* node : nodes)
            if (!HasFarWaypoint(positions, node->Position()))
                result.Warnings.push_back("No waypoint of the " + type + " network lies 20 or more from " +
                                          node->Name());
        if (slot == static_cast<std::size_t>(WaypointType::Walking)) walking = positions;
    }
    for (Engine::Vector3 entrance : entrances)
        if (!HasFarWaypoint(walking, entrance))
            result.Warnings.push_back("No walking waypoint lies 20 or more from the entrance at (" +
                                      std::to_string(entrance.x) + ", " + std::to_string(entrance.y) + ", " +
                                      std::to_string(entrance.z) + ")");
    return result;
}

} // namespace Tarvik::PathNetworkCheck
