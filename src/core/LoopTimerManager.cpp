#include "core/LoopTimerManager.h"

namespace Tarvik {

void LoopTimerManager::Awake() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::LoopTimerManager)
