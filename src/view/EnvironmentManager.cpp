#include "view/EnvironmentManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::EnvironmentManager)
