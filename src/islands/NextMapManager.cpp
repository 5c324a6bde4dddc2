#include "islands/NextMapManager.h"

namespace Tarvik {

void NextMapManager::Awake() {}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::NextMapManager)
