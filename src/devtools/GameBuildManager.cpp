#include "devtools/GameBuildManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::GameBuildManager)
