#include "population/Ikea.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Ikea)
