#include "population/PathIE.h"

#include "platform/scene/Reflection.h"
#include "population/WaypointSystem.h"

namespace Tarvik {

WaypointSystem* PathIE::operator[](WaypointType waypointType) const {
    const auto index = static_cast<std::size_t>(waypointType);
    return index < WaypointSystems.size() ? WaypointSystems[index].Get() : nullptr;
}

void PathIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("WaypointSystems", WaypointSystems);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PathIE)
