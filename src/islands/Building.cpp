#include "islands/Building.h"

#include "core/Decimal.h"
#include "core/LoopTimer.h"
#include "islands/BuildingCanvas.h"
#include "islands/CalculationManager.h"
#include "islands/CurrencyManager.h"
#include "islands/EtcPoints.h"
#include "islands/IslandTemplateCheck.h"
#include "ui/BuildingUpgradePanel.h"
#include "ui/UIManager.h"

namespace Tarvik {

void Building::Create() {
    // A site that already stands keeps its one timer: a second would pay twice for the rest of the island.
    if (Standing()) return;
    BuildingBase::Create(*this);
    // The timer holds a handle, not the building: a site destroyed without "MapDestroyed" is simply skipped.
    loopTimer.emplace(1.0f, [self = Engine::Ref<Building>(this)] {
        if (self) self->Cycle();
    });
}

std::optional<Engine::DataFault> Building::CheckLoadedData() const {
    return IslandTemplateCheck::FirstFault(*this, IslandTemplateCheck::BuildingFaults(*this, ""));
}

void Building::Cycle() {
    const int revenue = CalculationManager()->CycleRevenue(UpgradeAverage50());
    CurrencyManager()->AddMoney(revenue);
    if (!EtcPoints) return;
    if (Tarvik::BuildingCanvas* canvas = EtcPoints->BuildingCanvas()) canvas->ShowRevenue(Decimal(revenue));
}

void Building::OnTriggered() {
    Tarvik::UIManager* ui = UiManager();
    if (!ui || !ui->BuildingUpgradePanel) return;
    ui->BuildingUpgradePanel->ShowUpgrade(*this);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Building)
