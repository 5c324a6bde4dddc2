#include "view/CameraManager.h"

namespace Tarvik {

void CameraManager::Awake() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CameraManager)
