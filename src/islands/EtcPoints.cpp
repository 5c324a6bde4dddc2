#include "islands/EtcPoints.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void EtcPoints::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("CanvasPoint", CanvasPoint);
    visitor.Field("EntrancePoint", EntrancePoint);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::EtcPoints)
