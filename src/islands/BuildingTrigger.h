#pragma once
#include "core/RayTriggerBase.h"
#include "platform/base/Ref.h"

namespace Tarvik {

class Building;

/// A building's tap target: sits on a direct child of the building, beside the box collider that taps hit.
/// Its tap action, stored before its first frame, opens or closes the building's upgrade panel.
class BuildingTrigger : public RayTriggerBase {
    ENGINE_COMPONENT(BuildingTrigger, "Tarvik.BuildingTrigger")
protected:
    void Start() override;

private:
    Engine::Ref<Tarvik::Building> _building;
};

} // namespace Tarvik
