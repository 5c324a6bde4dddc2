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

ENGINE_REGISTER(WaypointSystem)
