#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Tarvik {

class UpgradePoint;

/// A building's table points, in the order tables take them. Main thread only.
class VisualUpgradePointIE : public InstanceBehaviour {
    ENGINE_COMPONENT(VisualUpgradePointIE, "Tarvik.VisualUpgradePointIE")
public:
    /// The points in take order.
    const std::vector<Engine::Ref<UpgradePoint>>& GetPointList() const { return Points; }
    /// The point at index, or nullptr when none lives there.
    UpgradePoint* operator[](int index) const;
    /// The points in take order.
    auto begin() const { return Points.begin(); }
    auto end() const { return Points.end(); }

    /// The first live point, in take order, whose Activated is false; nullptr when there is none.
    UpgradePoint* FirstNonActivated() const;
    /// Every point is free again (Activated false), in take order.
    void ClearActivations();

    /// Editor: empties the old slots, then the points become those on this object and its active descendants,
    /// depth first.
    void GetPoints();
    /// Editor: destroys every point's object at once and empties the list.
    void ClearList();

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Ref<UpgradePoint>> Points;
};

} // namespace Tarvik
