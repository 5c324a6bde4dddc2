/*
 * Forwards building data look-ups to the catalogue in DepotManager, and returns null when there is
 * no DepotManager.
 */
#include "islands/BuildingSoManager.h"

#include "islands/BuildingSO.h"
#include "islands/DepotManager.h"

namespace Tarvik {

std::shared_ptr<BuildingSO> BuildingSoManager::GetBuildingSo(BuildingType buildingType) const {
    auto* depot = DepotManager();
    return depot ? depot->GetBuildingSo(buildingType) : nullptr;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingSoManager)
