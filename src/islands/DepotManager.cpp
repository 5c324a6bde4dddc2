#include "islands/DepotManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::DepotManager)
