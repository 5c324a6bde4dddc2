#pragma once
#include "core/MonoSingleton.h"
#include "islands/BuildingCategoryType.h"
#include "islands/BuildingType.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvik {

class BuildingSO;
class MapSO;

/// The editor-set catalogue of building categories, island data, sprites and materials; nothing writes it at
/// run time.
class DepotManager : public MonoSingleton<DepotManager> {
    ENGINE_COMPONENT(DepotManager, "Tarvik.DepotManager")
public:
    /// One category and its building types.
    using CategoryEntry = Engine::KeyValue<BuildingCategoryType, std::vector<Tarvik::BuildingType>>;

    /// Editor colour of each path network, indexed by waypoint type.
    std::vector<Engine::Color> PathColors;
    /// Whether waypoints draw their connections in the editor.
    bool ShowPaths = false;
    /// Category to building types, in the order of the file (a dictionary in file form, order kept).
    std::vector<CategoryEntry> BuildingCategoryDict;
    /// Material of the price icon of an upgrade button that cannot buy.
    std::shared_ptr<Engine::Material> GreyScale;
    /// Unread.
    std::shared_ptr<Engine::Material> WayPlaneMat;
    /// Resource path of the building canvas template; unread (the canvas is loaded by path).
    std::string BuildingCanvas;
    /// One data asset per island, in island-index order.
    std::vector<std::shared_ptr<MapSO>> MapSos;
    /// [0] for an upgrade button that can buy, [1] for one that cannot.
    std::vector<std::shared_ptr<Engine::Sprite>> UpgradeButtonSprites;

    /// The first category, in dictionary order, whose list holds the type; None when none does.
    BuildingCategoryType GetBuildingCategoryType(Tarvik::BuildingType buildingType) const;
    /// The data asset at "BuildingSos/{category}/{type}"; empty when absent or when the type is a number that
    /// names no building kind.
    std::shared_ptr<BuildingSO> GetBuildingSo(Tarvik::BuildingType buildingType) const;
    /// The data asset of island index, or nullptr when the list has no entry there.
    MapSO* MapSoAt(int index) const;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
