#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Tarvik {

class VisualUpgradeBranchIE;

/// An ordered set of upgrade branches; branch i is the branch of index i. Main thread only.
class VisualUpgradeRootIE : public InstanceBehaviour {
    ENGINE_COMPONENT(VisualUpgradeRootIE, "Tarvik.VisualUpgradeRootIE")
public:
    /// The branches in index order.
    const std::vector<Engine::Ref<VisualUpgradeBranchIE>>& Branches() const { return VisualUpgradeBranches; }
    /// Branch index, or nullptr when the root has no live branch there.
    VisualUpgradeBranchIE* operator[](int index) const;
    /// The branches in index order.
    auto begin() const { return VisualUpgradeBranches.begin(); }
    auto end() const { return VisualUpgradeBranches.end(); }

    /// Editor: the branches become those on this object and its active descendants, depth first.
    void GetBranches();

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Ref<VisualUpgradeBranchIE>> VisualUpgradeBranches;
};

} // namespace Tarvik
