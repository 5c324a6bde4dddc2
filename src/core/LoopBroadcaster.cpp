#include "core/LoopBroadcaster.h"

namespace Tarvik {

void LoopBroadcaster::Awake() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::LoopBroadcaster)
