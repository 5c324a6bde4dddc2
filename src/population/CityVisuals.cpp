/*
 * Reveals an island's scenery one piece per building upgrade. The saved counter is both the number
 * of pieces shown and the index of the next one. Awake hides everything and registers two
 * handlers: the upgrade handler shows the piece at the counter and raises it, and the map handler
 * shows the already counted pieces again. Since only a count is saved, reordering Meshes changes
 * which pieces an existing save shows.
 */
#include "population/CityVisuals.h"

#include "core/EventManager.h"
#include "islands/Map.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Tarvik {

void CityVisuals::Reflect(Engine::FieldVisitor& visitor) {
    SaveBase::Reflect(visitor);
    visitor.Field("Meshes", Meshes);
    visitor.Field("Amounts", Amounts);
}

void CityVisuals::Awake() {
    for (const auto& mesh : Meshes)
        if (mesh) mesh->SetActive(false);
    auto& bus = Engine::EventBus::Current();
    bus.Register(EventManager::BuildingUpgradeGlobal, this, &CityVisuals::OnBuildingUpgraded);
    bus.Register(EventManager::AfterCreateMap, this, &CityVisuals::AfterCreateMap);
}

void CityVisuals::OnEnable() {
    SaveBase::OnEnable();
    // A negative count would index before the first piece; the key keeps its type and meaning.
    if (Counter() < 0) SetCounter(0);
}

void CityVisuals::OnDestroy() {
    if (EventManager::ApplicationQuit) return;
    auto& bus = Engine::EventBus::Current();
    bus.Unregister(EventManager::BuildingUpgradeGlobal, this, &CityVisuals::OnBuildingUpgraded);
    bus.Unregister(EventManager::AfterCreateMap, this, &CityVisuals::AfterCreateMap);
}

void CityVisuals::OnBuildingUpgraded() {
    const int counter = Counter();
    // Once the count reaches the list's size, further upgrades neither index past the end nor
    // raise it.
    if (counter >= static_cast<int>(Meshes.size())) return;
    // An empty slot still takes its turn, so later pieces keep the places the list gives them.
    if (const auto& mesh = Meshes[static_cast<size_t>(counter)]) mesh->SetActive(true);
    SetCounter(counter + 1);
}

void CityVisuals::AfterCreateMap() {
    // The lower clamp comes before the cast, because -1 as size_t would be huge and show every
    // piece. The upper one covers a saved count larger than the list: 7 with 5 pieces shows 5.
    const size_t shown = std::min(static_cast<size_t>(std::max(Counter(), 0)), Meshes.size());
    for (size_t i = 0; i < shown; ++i)
        if (Meshes[i]) Meshes[i]->SetActive(true);
}

void CityVisuals::GetAllChildren() {
    Meshes.clear();
    for (Engine::Transform* child : transform()->Children())
        Meshes.emplace_back(child->gameObject());
    const Map* map = gameObject()->GetComponentInParent<Map>();
    if (!map)
        Engine::Log::Warning("Tarvik.CityVisuals on " + gameObject()->Name() +
                             ": no Map on the object or above it; the upgrade count is 0");
    const size_t upgrades = map ? map->Buildings.size() * 5 : 0;
    Amounts = "Upgrade = " + std::to_string(upgrades) + ", Mesh = " + std::to_string(Meshes.size());
}

void CityVisuals::Toggle() {
    // Starts out false, so the first call shows every piece, whatever the counter has revealed.
    _active = !_active;
    for (const auto& mesh : Meshes)
        if (mesh) mesh->SetActive(_active);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CityVisuals)
