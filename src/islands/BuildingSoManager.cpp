#include "islands/BuildingSoManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingSoManager)
