/*
 * Scales the ocean object to the current map and then activates it, doing nothing when either is
 * missing.
 */
#include "view/EnvironmentManager.h"

#include "core/TransformTools.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void EnvironmentManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("Ocean", Ocean);
}

void EnvironmentManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Ocean) fieldNames.push_back("Ocean");
}

void EnvironmentManager::AfterCreateMap() {
    Tarvik::MapManager* maps = MapManager();
    Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    if (!map || !Ocean) return;
    // The scale grows by 1 for every 50 units of clamp size: 50 gives 3 and 100 gives 4.
    TransformTools::SameScale(Ocean->transform(), map->CameraClampSize() / 50 + 2);
    Ocean->SetActive(true);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::EnvironmentManager)
