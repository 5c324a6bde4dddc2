#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Makes vehicles through its sub-contractors.
class VehicleContractor : public MonoSingleton<VehicleContractor> {
    ENGINE_COMPONENT(VehicleContractor, "Tarvik.VehicleContractor")
};

} // namespace Tarvik
