/*
 * Registers three test components with the engine; only BuildingHandler has a field of its own to
 * show a visitor.
 */
#include "devtools/NoBehaviourTests.h"

#include "islands/Building.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void BuildingHandler::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Buildings", Buildings);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::IconTest)
ENGINE_REGISTER(Tarvik::BuildingHandler)
ENGINE_REGISTER(Tarvik::SequencePlayerTest)
