#include "islands/GameManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::GameManager)
