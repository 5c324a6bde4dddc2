#include "population/AnimalContractor.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AnimalContractor)
