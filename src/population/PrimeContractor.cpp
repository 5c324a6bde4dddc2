#include "population/PrimeContractor.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PrimeContractor)
