/*
 * Finds upgrade branches by index and collects them from the object's children.
 */
#include "population/VisualUpgradeRootIE.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "population/VisualUpgradeBranchIE.h"

namespace Tarvik {

void VisualUpgradeRootIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("VisualUpgradeBranches", VisualUpgradeBranches);
}

VisualUpgradeBranchIE* VisualUpgradeRootIE::operator[](int index) const {
    // VisualUpgradeManager passes its index unchecked and relies on nullptr here: with three
    // branches, 0 to 2 are in range and 3 is not.
    if (index < 0 || static_cast<size_t>(index) >= VisualUpgradeBranches.size()) return nullptr;
    return VisualUpgradeBranches[static_cast<size_t>(index)].Get();
}

void VisualUpgradeRootIE::GetBranches() {
    // The old list is replaced, so the order of the children decides each branch's index.
    VisualUpgradeBranches.clear();
    for (VisualUpgradeBranchIE* branch : gameObject()->GetComponentsInChildren<VisualUpgradeBranchIE>())
        VisualUpgradeBranches.emplace_back(branch);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradeRootIE)
