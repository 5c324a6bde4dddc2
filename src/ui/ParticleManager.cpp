#include "ui/ParticleManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ParticleManager)
