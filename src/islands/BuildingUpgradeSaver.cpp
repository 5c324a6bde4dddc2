#include "islands/BuildingUpgradeSaver.h"

#include "core/EventManager.h"
#include "islands/BuildingBase.h"
#include "islands/CalculationManager.h"
#include "islands/CurrencyManager.h"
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
    Checkpoint::Current().Enlist(*this);
}

void BuildingUpgradeSaver::OnDisable() {
    SaveState();
    Checkpoint::Current().Leave(*this);
}

void BuildingUpgradeSaver::SaveState() {
    Engine::SaveStore::Current().SaveInt(Id, _saveCounter);
}

void BuildingUpgradeSaver::SetCounter(int value) {
    _saveCounter = std::clamp(value, 0, MaxLevel);
    Engine::EventBus::Current().Raise(EventManager::BuildingUpgraded);
}

int BuildingUpgradeSaver::Cost() const {
    return CalculationManager()->UpgradeCost(_saveCounter);
}

int BuildingUpgradeSaver::CycleRevenue() const {
    return CalculationManager()->CycleRevenue(_saveCounter);
}

bool BuildingUpgradeSaver::Available() const {
    return CurrencyManager()->MoneyEnough(Cost()) && _saveCounter != MaxLevel;
}

void BuildingUpgradeSaver::Upgrade() {
    // Only a buyable level is bought: at level 50, or short of money, nothing is taken.
    if (!Available()) return;
    CurrencyManager()->RemoveMoney(Cost());
    SetCounter(_saveCounter + 1);
    if (auto* building = _Building.Get()) building->OnUpgrade();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingUpgradeSaver)
