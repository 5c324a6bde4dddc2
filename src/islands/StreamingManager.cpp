#include "islands/StreamingManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::StreamingManager)
