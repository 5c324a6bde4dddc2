#include "population/VisualUpgradeRootIE.h"

#include "platform/scene/Reflection.h"
#include "population/VisualUpgradeBranchIE.h"

namespace Tarvik {

void VisualUpgradeRootIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("VisualUpgradeBranches", VisualUpgradeBranches);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradeRootIE)
