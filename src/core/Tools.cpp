#include "core/Tools.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Tools)
