#include "population/CharacterContractor.h"

namespace Tarvik {} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CharacterContractor)
