#include "population/Waypoint.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "population/WaypointSystem.h"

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

ENGINE_REGISTER(Waypoint)
