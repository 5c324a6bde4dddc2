#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Tarvik {

class UpgradePoint;

/// A building's table points, in the order tables take them.
class VisualUpgradePointIE : public InstanceBehaviour {
    ENGINE_COMPONENT(VisualUpgradePointIE, "Tarvik.VisualUpgradePointIE")
public:
    /// The points in take order.
    const std::vector<Engine::Ref<UpgradePoint>>& GetPointList() const { return Points; }

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Ref<UpgradePoint>> Points;
};

} // namespace Tarvik
