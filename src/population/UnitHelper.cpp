#include "population/UnitHelper.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UnitHelper)
