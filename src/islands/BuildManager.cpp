/*
 * Registers the builder component, which adds nothing to its singleton base.
 */
#include "islands/BuildManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildManager)
