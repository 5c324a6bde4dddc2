#include "islands/Building.h"

#include "core/LoopTimer.h"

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

void Building::Cycle() {
    // FIXME: pays the revenue of UpgradeAverage50() and shows it on the canvas once money and canvas exist.
}

void Building::OnTriggered() {
    // FIXME: opens the building's upgrade panel once the panel exists.
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Building)
