#include "islands/WorksiteManager.h"

#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/CalculationManager.h"
#include "islands/CurrencyManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/WorksiteLocation.h"
#include "platform/events/EventBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "ui/BuildingUpgradePanel.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace Tarvik {

void WorksiteManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("WorksiteLocation", WorksiteLocation);
}

void WorksiteManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!WorksiteLocation) fieldNames.push_back("WorksiteLocation");
}

void WorksiteManager::Awake() {
    MonoSingleton::Awake();
    if (!KeptByWake()) return;
    Engine::EventBus::Current().Register(EventManager::MoneyAmountChanged, this, &WorksiteManager::TryToActivate);
    if (WorksiteLocation) WorksiteLocation->Initialize();
}

void WorksiteManager::OnDestroy() {
    Engine::EventBus::Current().Unregister(EventManager::MoneyAmountChanged, this, &WorksiteManager::TryToActivate);
}

int WorksiteManager::NextBuildingIndex() const {
    const Tarvik::MapManager* maps = MapManager();
    const Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    if (!map) return -1;
    // The first site that does not stand: the same as the standing count while they form a prefix, and never
    // a site that stands already when they do not.
    for (size_t i = 0; i < map->Buildings.size(); ++i)
        if (const Building* site = map->Buildings[i].Get(); site && !site->Constructed()) return static_cast<int>(i);
    return static_cast<int>(map->Buildings.size());
}

Building* WorksiteManager::NextBuilding() const {
    const Tarvik::MapManager* maps = MapManager();
    const Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    const int index = NextBuildingIndex();
    if (!map || index < 0 || static_cast<size_t>(index) >= map->Buildings.size()) return nullptr;
    return map->Buildings[static_cast<size_t>(index)].Get();
}

int WorksiteManager::BuildingCost() const {
    return CalculationManager()->BuildingCost(std::max(0, NextBuildingIndex()));
}

bool WorksiteManager::NextBuildingAvailable() const {
    return CurrencyManager()->MoneyEnough(BuildingCost());
}

void WorksiteManager::TryToActivate() {
    if (!WorksiteLocation) return;
    const Tarvik::MapManager* maps = MapManager();
    const Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    // Money can change before the first island stands (a developer's money method): the marker stays hidden.
    if (!map) return;
    Engine::GameObject* marker = WorksiteLocation->gameObject();
    Building* next = NextBuilding();
    if (map->AllBuildingsConstructed() || !next) {
        marker->SetActive(false);
        _markedBuilding.Reset();
        return;
    }
    marker->SetActive(true);
    WorksiteLocation->Show(BuildingCost(), NextBuildingAvailable());
    WorksiteLocation->transform()->SetPosition(next->transform()->Position());
    _markedBuilding = next;
}

void WorksiteManager::CreateNextBuilding() {
    // Right after a purchase the marker still stands over the bought site with its old price until the next
    // money change; a tap there must not buy the following site at a price the marker does not show.
    if (_markedBuilding && _markedBuilding->Constructed()) return;
    Building* next = NextBuilding();
    if (!next || !NextBuildingAvailable()) return;
    CurrencyManager()->RemoveMoney(BuildingCost());
    next->Create();
    if (Tarvik::UIManager* ui = UiManager(); ui && ui->BuildingUpgradePanel) ui->BuildingUpgradePanel->Hide();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::WorksiteManager)
