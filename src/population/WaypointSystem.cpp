/*
 * Lists the network's saved fields and hands out its search copy, rebuilding it on demand.
 */
#include "population/WaypointSystem.h"

#include "platform/scene/Reflection.h"
#include "population/Waypoint.h"

void WaypointSystem::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("WaypointType", WaypointType);
    visitor.Field("ShowWire", ShowWire);
    visitor.Field("Colors", Colors);
    visitor.Field("editMode", editMode);
    visitor.Field("handleSize", handleSize);
    visitor.Field("BigHandleSize", BigHandleSize);
    visitor.Field("waypoints", waypoints);
}

const Tarvik::WaypointNetworkIndex& WaypointSystem::Index() const {
    // A first call or a changed list length triggers the rebuild; a replacement that keeps the
    // length is not noticed by this test.
    if (!_index || _index->ListSize != waypoints.size()) _index = Tarvik::WaypointNetworkIndex::Build(*this);
    return *_index;
}

ENGINE_REGISTER(WaypointSystem)
