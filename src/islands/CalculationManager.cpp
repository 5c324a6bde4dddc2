#include "islands/CalculationManager.h"

#include "core/BigNumber.h"
#include "islands/Building.h"
#include "islands/ConfigManager.h"
#include "islands/DepotManager.h"
#include "islands/EconomyFormulas.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/MapSO.h"
#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"

#include <limits>

namespace Tarvik {

std::int32_t CalculationManager::CycleRevenue(std::int32_t upgradeCounter) const {
    return EconomyFormulas::CycleRevenue(upgradeCounter, Tarvik::ConfigManager::BaseRev);
}

std::int32_t CalculationManager::UpgradeCost(std::int32_t upgradeCounter) const {
    return EconomyFormulas::UpgradeCost(upgradeCounter, Tarvik::ConfigManager::UpgradeMult);
}

std::int32_t CalculationManager::BuildingCost(std::int32_t buildingIndex) const {
    return EconomyFormulas::BuildingCost(buildingIndex);
}

std::int32_t CalculationManager::MapCost(std::int32_t mapIndex) {
    const Map* map = MapManager()->CurrentMap.Get();
    const int sites = map ? static_cast<int>(map->Buildings.size()) : 0;
    if (const MapSO* data = DepotManager()->MapSoAt(mapIndex)) {
        // No sites would make every move free; a count that disagrees with the template is kept but told.
        const bool mismatch = map && mapIndex == LevelIndexManager()->CurrentIndex() && data->BuildingAmount != sites;
        if ((data->BuildingAmount < 1 || mismatch) && _reportedMapIndexes.insert(mapIndex).second)
            Engine::Log::Error(data->Path() + ".json: " + std::string(MapSO::TypeText) + ": BuildingAmount " +
                               std::to_string(data->BuildingAmount) + " differs from the " + std::to_string(sites) +
                               " sites of the island" +
                               (data->BuildingAmount < 1 ? "; the threshold counts the island's sites" : ""));
        if (data->BuildingAmount >= 1)
            return EconomyFormulas::MapCost(data->BuildingAmount, Tarvik::ConfigManager::MapCost);
        // With no sites to count either, the offer stays out of reach rather than free.
        return sites > 0 ? EconomyFormulas::MapCost(sites, Tarvik::ConfigManager::MapCost)
                         : std::numeric_limits<std::int32_t>::max();
    }
    // The scene reports a short catalogue when it loads; the offer still needs a threshold, and the island's
    // own sites are the count the data asset would have given.
    if (_reportedMapIndexes.insert(mapIndex).second)
        Engine::Log::Error("CalculationManager: DepotManager.MapSos has no island data at index " +
                           std::to_string(mapIndex) + "; the threshold counts the " + std::to_string(sites) +
                           " sites of the island on show");
    return EconomyFormulas::MapCost(sites, Tarvik::ConfigManager::MapCost);
}

float CalculationManager::Evaluate(float x) {
    const float eased = 1.0f - (1.0f - x) * (1.0f - x);
    const float scaled = static_cast<float>(static_cast<double>(eased) * static_cast<double>(0.8f));
    return static_cast<float>(static_cast<double>(scaled) + 0.2);
}

void CalculationManager::OnValidate() {
    _CycleRevenue = BigNumber::ToBig(CycleRevenue(_upgradeCounter));
    _UpgradeCost = BigNumber::ToBig(UpgradeCost(_upgradeCounter));
    _BuildingCost = BigNumber::ToBig(BuildingCost(_buildingIndex));
    // The island slider may point past the islands the catalogue holds.
    const MapSO* data = DepotManager()->MapSoAt(_levelCounter);
    _MapCost = data ? BigNumber::ToBig(EconomyFormulas::MapCost(data->BuildingAmount, Tarvik::ConfigManager::MapCost))
                    : std::string();
}

void CalculationManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("_buildingAmount", _buildingAmount);
    visitor.Field("_buildingIndex", _buildingIndex);
    visitor.Field("_upgradeCounter", _upgradeCounter);
    visitor.Field("_levelCounter", _levelCounter);
    visitor.Field("_CycleRevenue", _CycleRevenue);
    visitor.Field("_UpgradeCost", _UpgradeCost);
    visitor.Field("_BuildingCost", _BuildingCost);
    visitor.Field("_MapCost", _MapCost);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CalculationManager)
