#include "islands/WorksiteManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::WorksiteManager)
