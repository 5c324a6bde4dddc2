#include "islands/DepotManager.h"

#include "islands/BuildingSO.h"
#include "islands/LevelIndexManager.h"
#include "islands/MapSO.h"
#include "platform/scene/Reflection.h"
#include "platform/serializer/Resources.h"

#include <algorithm>

namespace Tarvik {
namespace {
// The name of an enumeration value, or nothing when the stored number names no member.
template <class E> const std::string* NameOf(E value) {
    for (const auto& entry : Engine::FieldTypeOf<E>().Names[0])
        if (entry.Value == static_cast<std::int64_t>(value)) return &entry.Name;
    return nullptr;
}
} // namespace

void DepotManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("PathColors", PathColors);
    visitor.Field("ShowPaths", ShowPaths);
    visitor.Field("BuildingCategoryDict", BuildingCategoryDict);
    visitor.Field("GreyScale", GreyScale);
    visitor.Field("WayPlaneMat", WayPlaneMat);
    visitor.Field("BuildingCanvas", BuildingCanvas);
    visitor.Field("MapSos", MapSos);
    visitor.Field("UpgradeButtonSprites", UpgradeButtonSprites);
}

BuildingCategoryType DepotManager::GetBuildingCategoryType(Tarvik::BuildingType buildingType) const {
    for (const auto& entry : BuildingCategoryDict)
        if (std::find(entry.Value.begin(), entry.Value.end(), buildingType) != entry.Value.end()) return entry.Key;
    return BuildingCategoryType::None;
}

std::shared_ptr<BuildingSO> DepotManager::GetBuildingSo(Tarvik::BuildingType buildingType) const {
    const std::string* typeName = NameOf(buildingType);
    const std::string* categoryName = NameOf(GetBuildingCategoryType(buildingType));
    if (!typeName || !categoryName) return nullptr;
    const std::string path = "BuildingSos/" + *categoryName + "/" + *typeName;
    // Most types have no data asset, and nothing on the game's roads needs one, so an absent file is quiet.
    if (!Engine::Resources::Resolve(path, ".json").File) return nullptr;
    return Engine::Resources::Load<BuildingSO>(path);
}

MapSO* DepotManager::MapSoAt(int index) const {
    if (index < 0 || index >= static_cast<int>(MapSos.size())) return nullptr;
    return MapSos[static_cast<size_t>(index)].get();
}

void DepotManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!GreyScale) fieldNames.push_back("GreyScale");
    // Every island index needs its data asset: the next-island offer prices and pictures the island with it.
    const auto* levels =
        gameObject() ? gameObject()->GetScene().FindObjectOfType<Tarvik::LevelIndexManager>(true) : nullptr;
    const size_t islands = levels ? static_cast<size_t>(std::max(levels->MapAmount, 1)) : 1;
    if (MapSos.size() < islands || std::any_of(MapSos.begin(), MapSos.end(), [](const auto& so) { return !so; }))
        fieldNames.push_back("MapSos");
    if (UpgradeButtonSprites.size() < 2 ||
        std::any_of(UpgradeButtonSprites.begin(), UpgradeButtonSprites.end(), [](const auto& s) { return !s; }))
        fieldNames.push_back("UpgradeButtonSprites");
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::DepotManager)
