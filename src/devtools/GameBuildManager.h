#pragma once
#include "core/MonoSingleton.h"
#include "islands/MapTemplates.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvik {

class DepotManager;
class LevelIndexManager;

/// Editor-time tool that fills island data from the island templates: the island count and each island's
/// building-site count. Run by the island tool, never by the game. Main thread only.
class GameBuildManager : public MonoSingleton<GameBuildManager> {
    ENGINE_COMPONENT(GameBuildManager, "Tarvik.GameBuildManager")
public:
    /// Help text shown with the component; nothing reads it.
    std::string SetAllIds = "Select the island templates, then run SetAllIds.";
    /// Help text shown with the component; nothing reads it.
    std::string SetBuildingIndexes = "Select the island templates, then run SetBuildingIndexes.";

    /// LevelIndexManager.MapAmount = the number of templates under "Maps/" carrying a Map, from the resource
    /// folder; faults are logged and nothing is written then.
    void SetMapAmount();
    /// MapSos[i].BuildingAmount = the site count of "Maps/Map{i}", from the resource folder; faults are logged
    /// and nothing is written then.
    void SetMapSos();

    /// SetMapAmount over given templates. Returns the faults; with any, levels is left unchanged. sceneFile
    /// names the scene in messages.
    static std::vector<Engine::LoadError> SetMapAmount(const std::vector<MapTemplates::Entry>& templates,
                                                       Tarvik::LevelIndexManager& levels);
    /// SetMapSos over given templates. A missing template, an unset entry or an asset listed twice is a fault;
    /// with any, no asset is written.
    static std::vector<Engine::LoadError> SetMapSos(const std::vector<MapTemplates::Entry>& templates,
                                                    Tarvik::DepotManager& depot, std::string_view sceneFile);

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
