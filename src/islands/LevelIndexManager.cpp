#include "islands/LevelIndexManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::LevelIndexManager)
