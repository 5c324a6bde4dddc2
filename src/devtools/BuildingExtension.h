#pragma once
#include "core/InstanceBehaviour.h"
#include "population/VisualUpgradeType.h"

#include <optional>
#include <vector>

namespace Tarvik {

class Building;

/// Editor-time tool on a building's object: shows the building's upgrade branches as one flat list, each
/// branch followed by one `_`. Run by the island tool. Main thread only.
class BuildingExtension : public InstanceBehaviour {
    ENGINE_COMPONENT(BuildingExtension, "Tarvik.BuildingExtension")
public:
    /// The flat list; nothing reads it.
    std::vector<VisualUpgradeType> VisualTypes;

    /// Refills VisualTypes from the building's branches. Without a Building, or with an unset root or branch,
    /// returns the fault and leaves VisualTypes unchanged.
    std::optional<Engine::DataFault> GetVisualTypes();

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    Building* _building() const;
};

} // namespace Tarvik
