#include "islands/CurrencyManager.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CurrencyManager)
