#include "core/EventManager.h"

namespace Tarvik {

void EventManager::OnApplicationQuit() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::EventManager)
