#include "ui/UIManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UIManager)
