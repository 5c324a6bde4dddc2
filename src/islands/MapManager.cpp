#include "islands/MapManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::MapManager)
