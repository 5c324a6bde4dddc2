#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Tarvik {

class VisualUpgradeBranchIE;

/// An ordered set of upgrade branches; branch i is the branch of index i.
class VisualUpgradeRootIE : public InstanceBehaviour {
    ENGINE_COMPONENT(VisualUpgradeRootIE, "Tarvik.VisualUpgradeRootIE")
public:
    /// The branches in index order.
    const std::vector<Engine::Ref<VisualUpgradeBranchIE>>& Branches() const { return VisualUpgradeBranches; }

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Ref<VisualUpgradeBranchIE>> VisualUpgradeBranches;
};

} // namespace Tarvik
