/*
 * Reads and writes the asset's two fields after the base class's own, and registers the asset.
 */
#include "islands/MapSO.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void MapSO::Reflect(Engine::FieldVisitor& visitor) {
    CustomScriptable::Reflect(visitor);
    visitor.Field("BuildingAmount", BuildingAmount);
    visitor.Field("Icon", Icon);
}

} // namespace Tarvik

ENGINE_REGISTER_ASSET(Tarvik::MapSO)
