/*
 * Turns the levels of a site's upgrade tracks into an average and an upgrade index, and carries
 * the site from empty to standing. Create attaches the canvas and the money handler; from then on
 * a track purchase ends in OnUpgrade and a money change refreshes the upgrade arrow. The last
 * index played and the standing flag are loaded on enable and written back by SaveState.
 */
#include "islands/BuildingBase.h"

#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/BuildingCanvas.h"
#include "islands/BuildingSO.h"
#include "islands/BuildingTrigger.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/DepotManager.h"
#include "islands/EtcPoints.h"
#include "platform/events/ComponentCache.h"
#include "platform/events/EventBus.h"
#include "platform/physics/BoxCollider.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Reflection.h"
#include "population/VisualUpgradeManager.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"

#include <algorithm>

namespace Tarvik {

// The last index played and the standing flag are left out on purpose: they belong to the save
// store, not to the template.
void BuildingBase::Reflect(Engine::FieldVisitor& visitor) {
    IdBase::Reflect(visitor);
    visitor.Field("BuildingType", BuildingType);
    visitor.Field("Index", Index);
    visitor.Field("EtcPoints", EtcPoints);
    visitor.Field("BuildingTrigger", BuildingTrigger);
    visitor.Field("VisualUpgradePointIE", VisualUpgradePointIE);
    visitor.Field("VisualUpgradeRootIE", VisualUpgradeRootIE);
    visitor.Field("BuildingUpgrades", BuildingUpgrades);
}

int BuildingBase::MassUpgrade() const {
    int sum = 0;
    for (const auto& entry : BuildingUpgrades)
        if (entry.Value) sum += entry.Value->Counter();
    return sum;
}

// An entry with an empty reference adds no level but still counts in the divisor. Levels 5, 5 and
// 4 give 14 / 3 = 4.
int BuildingBase::UpgradeAverage50() const {
    if (BuildingUpgrades.empty()) return 0;
    return MassUpgrade() / static_cast<int>(BuildingUpgrades.size());
}

// The low test is needed because integer division truncates toward zero: an average of 4 would
// give -1 / 10 = 0, the first branch.
int BuildingBase::UpgradeIndex() const {
    const int average = UpgradeAverage50();
    return average < 5 ? -1 : (average - 5) / 10;
}

bool BuildingBase::UpgradeAvailable() const {
    return std::any_of(BuildingUpgrades.begin(), BuildingUpgrades.end(),
                       [](const auto& entry) { return entry.Value && entry.Value->Available(); });
}

// With duplicate types the first entry wins.
BuildingUpgradeSaver* BuildingBase::GetBuildingUpgrade(UiUpgradeType type) const {
    for (const auto& entry : BuildingUpgrades)
        if (entry.Key == type) return entry.Value.Get();
    return nullptr;
}

Engine::Vector3 BuildingBase::ColliderSize() const {
    if (!BuildingTrigger) return Engine::Vector3::Zero();
    auto* collider = Engine::GetCachedComponent<Engine::BoxCollider>(BuildingTrigger->gameObject());
    return collider ? collider->Size : Engine::Vector3::Zero();
}

std::shared_ptr<BuildingSO> BuildingBase::GetBuildingSo() const {
    return DepotManager()->GetBuildingSo(BuildingType);
}

void BuildingBase::Create(Building& building) {
    _building = &building;
    if (EtcPoints) EtcPoints->CreateCanvas(building);
    gameObject()->SetActive(true);
    // Must follow the activation, whose OnEnable loads the flag from the save and would put a
    // newly bought site back to false.
    _constructed = true;
    if (auto* visuals = VisualUpgradeManager()) visuals->MapVisualsOnCreate(Index);
    Engine::EventBus::Current().Register(EventManager::MoneyAmountChanged, this, &BuildingBase::OnMoneyAmountChanged);
}

void BuildingBase::OnUpgrade() {
    if (!Mode5()) return;
    const int upgradeIndex = UpgradeIndex();
    // With several tracks the average stays on 15 for several purchases; only the first of them
    // plays the branch.
    if (prevTmp == upgradeIndex) return;
    if (auto* visuals = VisualUpgradeManager(); visuals && _building) visuals->BuildingVisualsOnPlay(*_building);
    // Stored before the event goes out, so its handlers already read the new index from PrevIndex.
    prevTmp = upgradeIndex;
    Engine::EventBus::Current().Raise(EventManager::BuildingUpgradeGlobal);
}

void BuildingBase::OnMoneyAmountChanged() {
    if (!EtcPoints) return;
    if (Tarvik::BuildingCanvas* canvas = EtcPoints->BuildingCanvas()) canvas->SetStateUpImg(UpgradeAvailable());
}

void BuildingBase::OnEnable() {
    auto& store = Engine::SaveStore::Current();
    prevTmp = store.LoadInt(Id + "_prevIndex", -2);
    _constructed = store.LoadBool(Id + "Constructed", false);
    // Enlisted after loading, so a checkpoint cannot write the defaults over the saved values.
    Checkpoint::Current().Enlist(*this);
}

void BuildingBase::OnDisable() {
    // Deactivation saves too, because the next OnEnable replaces both members with what is stored.
    SaveState();
    Checkpoint::Current().Leave(*this);
}

void BuildingBase::SaveState() {
    auto& store = Engine::SaveStore::Current();
    store.SaveInt(_prevIndexKey.For(Id), prevTmp);
    store.SaveBool(_constructedKey.For(Id), _constructed);
}

void BuildingBase::OnDestroy() {
    if (EventManager::ApplicationQuit) return;
    Engine::EventBus::Current().Unregister(EventManager::MoneyAmountChanged, this, &BuildingBase::OnMoneyAmountChanged);
}

} // namespace Tarvik
