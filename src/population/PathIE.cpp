/*
 * Holds an island's path networks by type, repairs their links and vets them after loading. The
 * repair runs in two passes per network, first adding missing return links and then removing
 * repeats, and ends by telling the network that it changed. The load check hands the work to
 * PathNetworkCheck and turns its result into log lines and one fault.
 */
#include "population/PathIE.h"

#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "population/PathNetworkCheck.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <algorithm>

namespace Tarvik {

WaypointSystem* PathIE::operator[](WaypointType waypointType) const {
    // A negative value would become a huge index here, so the bounds check turns it into nullptr
    // as well.
    const auto index = static_cast<std::size_t>(waypointType);
    return index < WaypointSystems.size() ? WaypointSystems[index].Get() : nullptr;
}

void PathIE::AddMissingConnections() {
    for (const auto& network : WaypointSystems)
        if (WaypointSystem* waypointSystem = network.Get()) Add(*waypointSystem);
}

void PathIE::Add(WaypointSystem& waypointSystem) {
    for (const auto& handle : waypointSystem.waypoints) {
        Waypoint* waypoint = handle.Get();
        if (!waypoint) continue;
        // Indexed, because a self-link would otherwise walk the list being appended to (it never appends: a
        // waypoint that lists itself already contains itself).
        for (std::size_t i = 0; i < waypoint->connections.size(); ++i) {
            Waypoint* connection = waypoint->connections[i].Get();
            if (!connection) continue;
            // If W1 lists W2 but W2 does not list W1, W1 is appended to W2's list and one line is
            // logged.
            auto& back = connection->connections;
            if (std::find(back.begin(), back.end(), waypoint) != back.end()) continue;
            Engine::Log::Info("Fixing one-way connection: " + waypoint->Name() + " -> " + connection->Name());
            back.emplace_back(waypoint);
        }
    }
    for (const auto& handle : waypointSystem.waypoints) {
        Waypoint* waypoint = handle.Get();
        if (!waypoint) continue;
        // Keeps the first occurrence of each connection, so the order survives: B, C, B becomes B,
        // C.
        std::vector<Engine::Ref<Waypoint>> distinct;
        for (const auto& connection : waypoint->connections)
            if (std::find(distinct.begin(), distinct.end(), connection) == distinct.end())
                distinct.push_back(connection);
        waypoint->connections = std::move(distinct);
    }
    waypointSystem.NetworkChanged();
}

std::optional<Engine::DataFault> PathIE::CheckLoadedData() const {
    // No entrances are passed, so no warning about them comes from here. Warnings collected before
    // a fault ended the check are still logged.
    PathCheckResult result = PathNetworkCheck::Check(*this);
    for (const std::string& warning : result.Warnings)
        Engine::Log::Warning(warning);
    if (result.Ok()) return std::nullopt;
    // The fault may lie in a network or waypoint below: its own path and field go into the message.
    const Engine::LoadError& error = *result.Error;
    return Engine::DataFault{"WaypointSystems",
                             error.ObjectPath + ": " + error.Component + "." + error.Field + ": " + error.Message};
}

void PathIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("WaypointSystems", WaypointSystems);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PathIE)
