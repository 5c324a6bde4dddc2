#include "core/InputManager.h"

namespace Tarvik {

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::InputManager)
