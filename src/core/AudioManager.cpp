#include "core/AudioManager.h"

namespace Tarvik {

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AudioManager)
