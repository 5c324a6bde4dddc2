/*
 * Finds a waypoint's network through its parent and draws the waypoint with its outgoing edges as
 * gizmos. DepotManager supplies the switch and the colours, and the network's type picks the
 * colour.
 */
#include "population/Waypoint.h"

#include "islands/DepotManager.h"
#include "platform/base/Log.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "population/WaypointSystem.h"

#include <set>
#include <string>

Engine::Vector3 Waypoint::Position() const {
    return transform()->Position();
}

WaypointSystem* Waypoint::_spline() const {
    const Engine::Transform* parent = transform()->Parent();
    return parent ? parent->gameObject()->GetComponent<WaypointSystem>() : nullptr;
}

void Waypoint::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("connections", connections);
}

void Waypoint::DrawConnections(bool showPaths, const std::vector<Engine::Color>& pathColors) const {
    if (!showPaths) return;
    Engine::Gizmos::SetColor(Engine::Color(0, 1, 0, 1));
    Engine::Gizmos::DrawSphere(Position(), 0.1f);
    const WaypointSystem* network = _spline();
    // -1 stands for a waypoint outside any network.
    const int type = network ? static_cast<int>(network->WaypointType) : -1;
    Engine::Color colour = Engine::Color::White();
    // The type is used as an index: with three colours, type 2 takes the last one, while type 3
    // falls back to white.
    if (type >= 0 && static_cast<std::size_t>(type) < pathColors.size()) {
        colour = pathColors[static_cast<std::size_t>(type)];
    } else {
        // Shared by all waypoints, since drawing repeats: each type is warned about once, and for
        // -1 only the first waypoint met is named.
        static std::set<int> warned;
        if (warned.insert(type).second)
            Engine::Log::Warning(type < 0
                                     ? "Waypoint " + Name() + " is not a child of a network; drawn in white"
                                     : "No path colour for waypoint type " + std::to_string(type) + "; drawn in white");
    }
    Engine::Gizmos::SetColor(colour);
    // Each waypoint draws only its own edges, so a pair connected both ways gets its line twice.
    for (const auto& connection : connections)
        if (const Waypoint* other = connection.Get()) Engine::Gizmos::DrawLine(Position(), other->Position());
}

void Waypoint::OnDrawGizmos() {
    // Without a depot manager nothing is drawn.
    if (const Tarvik::DepotManager* depot = Tarvik::DepotManager::Instance())
        DrawConnections(depot->ShowPaths, depot->PathColors);
}

ENGINE_REGISTER(Waypoint)
