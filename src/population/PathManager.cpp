#include "population/PathManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PathManager)
