#include "population/CityVisuals.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void CityVisuals::Reflect(Engine::FieldVisitor& visitor) {
    SaveBase::Reflect(visitor);
    visitor.Field("Meshes", Meshes);
    visitor.Field("Amounts", Amounts);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CityVisuals)
