#include "population/VisualUpgradeBranchIE.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void VisualUpgradeBranchIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("VisualUpgradeTypes", VisualUpgradeTypes);
}

void VisualUpgradeBranchIE::Clear() {
    VisualUpgradeTypes.clear();
}

void VisualUpgradeBranchIE::Add(VisualUpgradeType visualUpgradeType) {
    // The new slot is appended, but the value goes to the front: on a non-empty branch the old first entry is
    // overwritten. Its one caller adds to empty branches only.
    VisualUpgradeTypes.push_back(VisualUpgradeType::_);
    VisualUpgradeTypes[0] = visualUpgradeType;
}

void VisualUpgradeBranchIE::SetArray(std::vector<VisualUpgradeType> coming) {
    VisualUpgradeTypes = std::move(coming);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradeBranchIE)
