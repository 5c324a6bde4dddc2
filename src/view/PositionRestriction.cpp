/*
 * Clamps the object's position on each fixed step, doing nothing while there is no map manager,
 * current map or camera clamp.
 */
#include "view/PositionRestriction.h"

#include "core/TransformTools.h"
#include "islands/Map.h"
#include "islands/MapManager.h"

namespace Tarvik {

void PositionRestriction::FixedUpdate() {
    Clamp();
}

void PositionRestriction::Clamp() {
    Tarvik::MapManager* maps = MapManager();
    Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    if (!map || !map->CameraClamp) return;
    // These are limits, not a place: with the clamp at (-20, 0, 20), x = 25 becomes 20.
    const Engine::Vector3 c = map->CameraClamp->Position();
    Engine::Transform* self = transform();
    if (self->Position().x < c.x) TransformTools::PosX(self, c.x);
    if (self->Position().x > c.z) TransformTools::PosX(self, c.z);
    if (self->Position().z < c.x) TransformTools::PosZ(self, c.x);
    if (self->Position().z > c.z) TransformTools::PosZ(self, c.z);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PositionRestriction)
