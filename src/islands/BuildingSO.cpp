/*
 * Lists the fields a building kind's data asset exposes by name and registers the asset type.
 */
#include "islands/BuildingSO.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void BuildingSO::Reflect(Engine::FieldVisitor& visitor) {
    CustomScriptable::Reflect(visitor);
    visitor.Field("BuildingType", BuildingType);
    visitor.Field("Title", Title);
}

} // namespace Tarvik

ENGINE_REGISTER_ASSET(Tarvik::BuildingSO)
