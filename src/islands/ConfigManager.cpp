#include "islands/ConfigManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ConfigManager)
