#include "islands/BuildingTrigger.h"

#include "islands/Building.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

void BuildingTrigger::Start() {
    if (Engine::Transform* parent = transform()->Parent()) _building = parent->gameObject()->GetComponent<Building>();
    // The action holds handles, so a tap that lands while the building is being torn down does nothing.
    Initialize([building = _building] {
        if (building) building->OnTriggered();
    });
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingTrigger)
