#include "population/VehicleContractor.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VehicleContractor)
