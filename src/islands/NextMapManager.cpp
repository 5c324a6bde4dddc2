#include "islands/NextMapManager.h"

#include "core/Checkpoint.h"
#include "core/EventManager.h"
#include "core/InputManager.h"
#include "islands/CalculationManager.h"
#include "islands/CurrencyManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/MapManager.h"
#include "islands/StreamingManager.h"
#include "platform/events/EventBus.h"
#include "ui/AdsPanel.h"
#include "ui/NextMapPanel.h"
#include "ui/UIManager.h"

namespace Tarvik {

void NextMapManager::Awake() {
    auto& bus = Engine::EventBus::Current();
    bus.Register(EventManager::MoneyAmountChanged, this, &NextMapManager::CheckMoneyEnough);
    bus.Register(EventManager::AfterCreateMap, this, &NextMapManager::SetNextMapCost);
}

void NextMapManager::SetNextMapCost() {
    _nextMapCost = CalculationManager()->MapCost(LevelIndexManager()->CurrentIndex());
}

void NextMapManager::CheckMoneyEnough() {
    Tarvik::NextMapPanel* panel = UiManager()->NextMapPanel.Get();
    if (!panel) return;
    panel->SetCostText(_nextMapCost, CurrencyManager()->MoneyAmount() >= _nextMapCost);
}

void NextMapManager::ClickPlayBtn() {
    // The play group may stay open while the money falls, and the last island has no next one: the button
    // alone is no proof that the move is due.
    if (!MapManager()->CurrentMap || LevelIndexManager()->LastMap() || CurrencyManager()->MoneyAmount() < _nextMapCost)
        return;
    Checkpoint::Current().Run();
    if (InputManager()->IsMobile())
        if (Tarvik::AdsPanel* ads = UiManager()->AdsPanel.Get()) ads->ShowInterstitial();
    LevelIndexManager()->IncreaseCurrentIndex();
    StreamingManager()->Decide();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::NextMapManager)
