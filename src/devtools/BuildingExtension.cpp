/*
 * Copies the upgrade types of a building into one flat list for display. The path runs from the
 * building on the same object to its upgrade root and then through the branches in order, and the
 * first gap found ends the run with a fault.
 */
#include "devtools/BuildingExtension.h"

#include "islands/Building.h"
#include "platform/scene/Reflection.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradeRootIE.h"

namespace Tarvik {

void BuildingExtension::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("VisualTypes", VisualTypes);
}

Building* BuildingExtension::_building() const {
    return GetComponent<Building>();
}

std::optional<Engine::DataFault> BuildingExtension::GetVisualTypes() {
    const Building* building = _building();
    if (!building) return Engine::DataFault{"", "has no Tarvik.Building on its object"};
    const VisualUpgradeRootIE* root = building->VisualUpgradeRootIE.Get();
    if (!root) return Engine::DataFault{"", "Tarvik.Building.VisualUpgradeRootIE is not set"};
    // Collected in a local list, so a fault in a later branch leaves the shown list untouched.
    std::vector<VisualUpgradeType> types;
    for (std::size_t i = 0; i < root->Branches().size(); ++i) {
        const VisualUpgradeBranchIE* branch = root->Branches()[i].Get();
        if (!branch)
            return Engine::DataFault{"", "branch " + std::to_string(i) +
                                             " of Tarvik.Building.VisualUpgradeRootIE is not set"};
        types.insert(types.end(), branch->Entries().begin(), branch->Entries().end());
        // Branches {a, b} and {c} become a, b, _, c, _; an empty branch still adds its own
        // separator.
        types.push_back(VisualUpgradeType::_);
    }
    VisualTypes = std::move(types);
    return std::nullopt;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingExtension)
