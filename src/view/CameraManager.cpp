/*
 * Places the camera target over one building whenever a map has been created. Awake registers the
 * handler, which goes from the map manager to the current map and its UpgradeIndex, and leaves
 * Target alone if any link is missing.
 */
#include "view/CameraManager.h"

#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void CameraManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("Target", Target);
}

void CameraManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Target) fieldNames.push_back("Target");
}

void CameraManager::Awake() {
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &CameraManager::AfterCreateMap);
}

void CameraManager::AfterCreateMap() {
    Tarvik::MapManager* maps = MapManager();
    Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    if (!map || !Target) return;
    const int newest = map->UpgradeIndex();
    // The index is checked before the cast, which would turn -1 into a huge size_t. An empty list
    // fails here too.
    if (newest < 0 || newest >= static_cast<int>(map->Buildings.size())) return;
    Building* building = map->Buildings[static_cast<size_t>(newest)].Get();
    if (!building) return;
    const Engine::Vector3 at = building->transform()->Position();
    Target->SetPosition({at.x, 0, at.z});
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CameraManager)
