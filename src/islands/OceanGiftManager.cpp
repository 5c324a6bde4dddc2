/*
 * Runs the cycle of the floating chest. FixedUpdate counts time and shows the chest, OnOpen halts
 * the count and schedules ResetChest, and ResetChest draws a new wait, hides the chest and lets
 * the count go on. A new island hides the chest and resizes its path, but leaves the count and the
 * wait as they are.
 */
#include "islands/OceanGiftManager.h"

#include "core/EventManager.h"
#include "islands/Chest.h"
#include "islands/ConfigManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/events/Scheduler.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void OceanGiftManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("BendraSpline", BendraSpline);
    visitor.Field("Rectangle", Rectangle);
    visitor.Field("Chest", Chest);
}

void OceanGiftManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!BendraSpline) fieldNames.push_back("BendraSpline");
    if (!Rectangle) fieldNames.push_back("Rectangle");
    if (!Chest) fieldNames.push_back("Chest");
}

void OceanGiftManager::Awake() {
    if (BendraSpline) BendraSpline->gameObject()->SetActive(true);
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &OceanGiftManager::AfterCreateMap);
}

void OceanGiftManager::FixedUpdate() {
    if (_open) return;
    // The test comes before the addition, so the chest appears one step after the count passes the
    // wait, and that step's time already belongs to the next round.
    if (_Timer > waitTime) {
        _Timer = 0;
        if (Chest) Chest->Activate();
    }
    _Timer += Engine::Time::FixedDeltaTime();
}

void OceanGiftManager::AfterCreateMap() {
    if (Chest) Chest->Deactivate();
    const Map* map = MapManager()->CurrentMap.Get();
    if (!map || !Rectangle) return;
    // The square's side is the island's full width plus 20: a half size of 50 gives 120.
    const float size = map->CameraClampSize() * 2 + 20;
    Rectangle->SetSize(size, size);
}

void OceanGiftManager::OnOpen() {
    _open = true;
    Engine::Scheduler::Current().Schedule(this, ResetDelay, [this] { ResetChest(); });
}

void OceanGiftManager::ResetChest() {
    waitTime = Engine::Random::Range(Tarvik::ConfigManager::OceanGiftShowRandomness.x,
                                     Tarvik::ConfigManager::OceanGiftShowRandomness.y);
    _open = false;
    if (Chest) Chest->Deactivate();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::OceanGiftManager)
