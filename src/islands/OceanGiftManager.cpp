#include "islands/OceanGiftManager.h"

namespace Tarvik {

void OceanGiftManager::Awake() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::OceanGiftManager)
