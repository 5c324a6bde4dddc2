#include "core/PoolTracker.h"

namespace Tarvik {

void PoolTracker::Awake() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PoolTracker)
