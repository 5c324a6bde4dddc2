#include "core/SceneEtcManager.h"

namespace Tarvik {

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SceneEtcManager)
