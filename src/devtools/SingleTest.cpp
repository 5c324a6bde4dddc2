#include "devtools/SingleTest.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SingleTest)
