#include "islands/CalculationManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CalculationManager)
