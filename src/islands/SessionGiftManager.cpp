#include "islands/SessionGiftManager.h"

namespace Tarvik {

void SessionGiftManager::Awake() {}

void SessionGiftManager::OnApplicationQuit() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SessionGiftManager)
