/*
 * Keeps an icon in step with a toggle's flag, which it reads from the toggle each time and never
 * stores.
 */
#include "ui/ToggleGroup.h"

#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "ui/CustomToggle.h"

namespace Tarvik {

void ToggleGroup::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("CustomToggle", CustomToggle);
    visitor.Field("Icon", Icon);
    visitor.Field("Sprites", Sprites);
}

bool ToggleGroup::IsToggleEnabled() const {
    return CustomToggle && CustomToggle->IsToggleEnabled;
}

void ToggleGroup::DoOnClickAdditional(bool /*_IsToggleEnabled*/) {
    // The callback runs before the flag is read, so a change it makes to the toggle already shows
    // in the icon.
    if (OnClickAdditional) OnClickAdditional();
    if (!Icon || Sprites.size() < 2) return;
    Icon->SetSprite(Sprites[IsToggleEnabled() ? 1 : 0]);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ToggleGroup)
