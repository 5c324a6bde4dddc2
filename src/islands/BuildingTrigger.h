#pragma once
#include "core/RayTriggerBase.h"

namespace Tarvik {

/// A building's tap target: sits on a direct child of the building, beside the box collider that taps hit.
class BuildingTrigger : public RayTriggerBase {
    ENGINE_COMPONENT(BuildingTrigger, "Tarvik.BuildingTrigger")
};

} // namespace Tarvik
