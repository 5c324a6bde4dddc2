/*
 * Raises the static quit flag, which stays readable without an instance.
 */
#include "core/EventManager.h"

namespace Tarvik {

void EventManager::OnApplicationQuit() {
    ApplicationQuit = true;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::EventManager)
