#include "population/VisualUpgradeBranchIE.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void VisualUpgradeBranchIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("VisualUpgradeTypes", VisualUpgradeTypes);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradeBranchIE)
