#pragma once
#include "core/InstanceBehaviour.h"
#include "population/VisualUpgradeType.h"

#include <vector>

namespace Tarvik {

/// One upgrade branch: the units it makes, in playing order.
class VisualUpgradeBranchIE : public InstanceBehaviour {
    ENGINE_COMPONENT(VisualUpgradeBranchIE, "Tarvik.VisualUpgradeBranchIE")
public:
    /// The entries in playing order.
    const std::vector<VisualUpgradeType>& Entries() const { return VisualUpgradeTypes; }

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    std::vector<VisualUpgradeType> VisualUpgradeTypes;
};

} // namespace Tarvik
