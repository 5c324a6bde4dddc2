/*
 * Derives counts from the island templates and writes them into the scene's managers and map
 * assets. The methods without parameters find the manager, load the templates and log the faults;
 * the overloads they call do the work on what they are given and return the faults instead. Values
 * are written only when no fault was found, so a failed run leaves the earlier ones in place.
 */
#include "devtools/GameBuildManager.h"

#include "islands/DepotManager.h"
#include "islands/IslandTemplateCheck.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapSO.h"
#include "platform/scene/Reflection.h"

#include <map>

namespace Tarvik {

namespace {

// The managers are looked up, never made: an editor tool must not leave a temporary manager in the scene.
template <class T> T* Existing(const Engine::GameObject& self) {
    // Null when the scene has none; the error is logged here, so callers just skip their work.
    T* found = self.GetScene().FindObjectOfType<T>();
    if (!found) Engine::Log::Error("GameBuildManager: the scene has no " + std::string(T::TypeText));
    return found;
}

void LogAll(const std::vector<Engine::LoadError>& faults) {
    for (const Engine::LoadError& fault : faults)
        Engine::Log::Error(fault.ToString());
}

} // namespace

void GameBuildManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("SetAllIds", SetAllIds);
    visitor.Field("SetBuildingIndexes", SetBuildingIndexes);
}

void GameBuildManager::SetMapAmount() {
    if (auto* levels = Existing<Tarvik::LevelIndexManager>(*gameObject()))
        LogAll(SetMapAmount(MapTemplates::LoadFromResources(), *levels));
}

void GameBuildManager::SetMapSos() {
    if (auto* depot = Existing<Tarvik::DepotManager>(*gameObject()))
        LogAll(SetMapSos(MapTemplates::LoadFromResources(), *depot, gameObject()->GetScene().Name()));
}

std::vector<Engine::LoadError> GameBuildManager::SetMapAmount(const std::vector<MapTemplates::Entry>& templates,
                                                              Tarvik::LevelIndexManager& levels) {
    MapTemplates::MapCount count = MapTemplates::CountMaps(templates);
    // A count with faults is not stored, and the old amount stays.
    if (count.Faults.empty()) levels.MapAmount = count.Amount;
    return std::move(count.Faults);
}

std::vector<Engine::LoadError> GameBuildManager::SetMapSos(const std::vector<MapTemplates::Entry>& templates,
                                                           Tarvik::DepotManager& depot, std::string_view sceneFile) {
    // Indexes the templates by path, leaving out entries without a root or a Map; those surface
    // below as a missing island. If a path occurs twice, emplace keeps the first.
    std::map<std::string, const Map*> islands;
    for (const MapTemplates::Entry& entry : templates)
        if (entry.Root)
            if (const Map* map = entry.Root->GetComponent<Map>()) islands.emplace(entry.Path, map);
    std::vector<Engine::LoadError> faults;
    const std::string where = IslandTemplateCheck::PathOf(*depot.gameObject());
    auto fault = [&](std::size_t i, std::string message) {
        faults.push_back({std::string(sceneFile), where, std::string(Tarvik::DepotManager::TypeText),
                          "MapSos[" + std::to_string(i) + "]", std::move(message)});
    };
    // Remembers the first index of each asset. An asset has one BuildingAmount, so listing it
    // twice would let the later island overwrite the earlier one's count. The same asset at 0 and
    // 3 is reported at MapSos[3], naming MapSos[0].
    std::map<const MapSO*, std::size_t> listed;
    std::vector<int> amounts;
    for (std::size_t i = 0; i < depot.MapSos.size(); ++i) {
        const MapSO* asset = depot.MapSos[i].get();
        const std::string path = MapTemplates::MapPath(static_cast<int>(i));
        const auto island = islands.find(path);
        if (!asset)
            fault(i, "is not set");
        else if (auto [at, fresh] = listed.emplace(asset, i); !fresh)
            fault(i, "lists " + asset->Path() + " a second time (also MapSos[" + std::to_string(at->second) + "])");
        // Checked even when the asset is unset or repeated, so one run can report both faults for
        // an index.
        if (island == islands.end()) {
            fault(i, "has no island template " + path + " carrying a Tarvik.Map");
            // The placeholder keeps amounts in step with MapSos; it is never written out, since
            // the fault just added ends the run before the assignments.
            amounts.push_back(0);
        } else {
            amounts.push_back(static_cast<int>(island->second->Buildings.size()));
        }
    }
    // Past this point every asset is set and listed once, which the loop below relies on when it
    // dereferences them.
    if (!faults.empty()) return faults;
    for (std::size_t i = 0; i < depot.MapSos.size(); ++i)
        depot.MapSos[i]->BuildingAmount = amounts[i];
    return faults;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::GameBuildManager)
