#pragma once
#include "core/InstanceBehaviour.h"
#include "population/VisualUpgradeType.h"

#include <vector>

namespace Tarvik {

/// One upgrade branch: the units it makes, in playing order. Main thread only.
class VisualUpgradeBranchIE : public InstanceBehaviour {
    ENGINE_COMPONENT(VisualUpgradeBranchIE, "Tarvik.VisualUpgradeBranchIE")
public:
    /// The entries in playing order.
    const std::vector<VisualUpgradeType>& Entries() const { return VisualUpgradeTypes; }
    /// The entry at index (asserted in range).
    VisualUpgradeType operator[](int index) const { return VisualUpgradeTypes.at(static_cast<size_t>(index)); }
    /// The entries in index order.
    auto begin() const { return VisualUpgradeTypes.begin(); }
    auto end() const { return VisualUpgradeTypes.end(); }

    /// Editor: the branch becomes empty.
    void Clear();
    /// Editor: grows the branch by one slot holding _ at its end, then writes visualUpgradeType into slot 0.
    void Add(VisualUpgradeType visualUpgradeType);
    /// Editor: the branch becomes coming.
    void SetArray(std::vector<VisualUpgradeType> coming);

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    std::vector<VisualUpgradeType> VisualUpgradeTypes;
};

} // namespace Tarvik
