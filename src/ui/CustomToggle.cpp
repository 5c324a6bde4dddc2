/*
 * Adds the toggle's two fields to those of CustomButton and leaves its event handling unchanged.
 */
#include "ui/CustomToggle.h"

#include "platform/scene/Reflection.h"

namespace Tarvik {

void CustomToggle::Reflect(Engine::FieldVisitor& visitor) {
    CustomButton::Reflect(visitor);
    visitor.Field("IsToggleEnabled", IsToggleEnabled);
    visitor.Field("_Name", _Name);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CustomToggle)
