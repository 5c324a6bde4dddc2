#include "population/VisualUpgradeManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradeManager)
