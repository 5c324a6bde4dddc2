#include "view/RaycastManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::RaycastManager)
