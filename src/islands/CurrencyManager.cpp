#include "islands/CurrencyManager.h"

#include "core/EventManager.h"
#include "islands/ConfigManager.h"
#include "islands/EconomyFormulas.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/events/EventBus.h"
#include "platform/save/SaveStore.h"

namespace Tarvik {

void CurrencyManager::Awake() {
    MonoSingleton::Awake();
    if (!KeptByWake()) return;
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &CurrencyManager::AfterCreateMap);
}

void CurrencyManager::OnEnable() {
    auto& store = Engine::SaveStore::Current();
    _firstLaunch = !store.HasKey(SaveKey);
    money = store.LoadInt(SaveKey, Tarvik::ConfigManager::InitialMoney);
    Checkpoint::Current().Enlist(*this);
}

void CurrencyManager::OnDisable() {
    SaveState();
    Checkpoint::Current().Leave(*this);
}

void CurrencyManager::SaveState() {
    Engine::SaveStore::Current().SaveInt(SaveKey, money);
}

void CurrencyManager::SetMoneyAmount(int value) {
    money = value;
    Engine::EventBus::Current().Raise(EventManager::MoneyAmountChanged);
}

void CurrencyManager::AddMoney(int amount) {
    SetMoneyAmount(EconomyFormulas::SaturatingAdd(money, amount));
}

void CurrencyManager::RemoveMoney(int amount) {
    SetMoneyAmount(EconomyFormulas::SaturatingSubtract(money, amount));
}

void CurrencyManager::AfterCreateMap() {
    const bool firstIsland = _islandsBuilt++ == 0;
    // A restart on an island where nothing was bought yet keeps what was earned there: only the first launch
    // and a move onto a newly begun island start from the initial money.
    const Map* map = MapManager()->CurrentMap.Get();
    if (map && map->NewlyCreated() && (!firstIsland || _firstLaunch))
        SetMoneyAmount(Tarvik::ConfigManager::InitialMoney);
    Engine::EventBus::Current().Raise(EventManager::MoneyAmountChanged);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CurrencyManager)
