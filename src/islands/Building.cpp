#include "islands/Building.h"

#include "core/LoopTimer.h"
#include "islands/CalculationManager.h"
#include "islands/CurrencyManager.h"
#include "islands/IslandTemplateCheck.h"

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
    // FIXME: the figure rises on the building canvas (ShowRevenue(revenue)) once the canvas exists.
}

void Building::OnTriggered() {
    // FIXME: opens the building's upgrade panel once the panel exists.
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Building)
