#include "population/VisualUpgradePointIE.h"

#include "platform/scene/Reflection.h"
#include "population/UpgradePoint.h"

namespace Tarvik {

void VisualUpgradePointIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Points", Points);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradePointIE)
