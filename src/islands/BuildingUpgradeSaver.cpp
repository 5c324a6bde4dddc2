#include "islands/BuildingUpgradeSaver.h"

#include "core/EventManager.h"
#include "islands/BuildingBase.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/save/SaveStore.h"

#include <algorithm>

namespace Tarvik {

void BuildingUpgradeSaver::Awake() {
    _Building = GetComponent<BuildingBase>();
}

void BuildingUpgradeSaver::OnEnable() {
    const int loaded = Engine::SaveStore::Current().LoadInt(Id, 0);
    // A level outside 0 ... 50 (an edited save) would price and pay past the tables; it is clamped, quietly,
    // and saved back clamped at the next save.
    _saveCounter = std::clamp(loaded, 0, MaxLevel);
    Checkpoint::Current().Enlist(this);
}

void BuildingUpgradeSaver::OnDisable() {
    SaveState();
    Checkpoint::Current().Leave(this);
}

void BuildingUpgradeSaver::SaveState() {
    Engine::SaveStore::Current().SaveInt(Id, _saveCounter);
}

void BuildingUpgradeSaver::SetCounter(int value) {
    _saveCounter = std::clamp(value, 0, MaxLevel);
    Engine::EventBus::Current().Raise(EventManager::BuildingUpgraded);
}

int BuildingUpgradeSaver::Cost() const {
    return 0; // FIXME: the price formula
}

int BuildingUpgradeSaver::CycleRevenue() const {
    return 0; // FIXME: the revenue formula
}

bool BuildingUpgradeSaver::Available() const {
    return false; // FIXME: money against Cost
}

void BuildingUpgradeSaver::Upgrade() {
    if (!Available()) return;
    SetCounter(_saveCounter + 1);
    if (auto* building = _Building.Get()) building->OnUpgrade();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingUpgradeSaver)
