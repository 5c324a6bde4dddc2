/*
 * Supplies the default hit test, the element's whole screen rectangle, and the reflected fields
 * that derived graphics share.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Reflection.h"

namespace Engine {

bool Graphic::Hit(const RectPlacement& placement, Vector2 screenPoint) const {
    return placement.ScreenRect().Contains(screenPoint);
}

void Graphic::Reflect(FieldVisitor& visitor) {
    visitor.Field("Tint", Tint);
    visitor.Field("RaycastTarget", RaycastTarget);
}

} // namespace Engine
