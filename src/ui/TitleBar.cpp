/*
 * Hides the panel it refers to on Click.
 */
#include "ui/TitleBar.h"

#include "platform/scene/Reflection.h"
#include "ui/CustomButton.h"
#include "ui/UIPanel.h"

namespace Tarvik {

void TitleBar::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("UIPanel", UIPanel);
    visitor.Field("Close", Close);
}

void TitleBar::Click() {
    // The member UIPanel hides the class of that name here, hence the qualified type.
    if (Tarvik::UIPanel* panel = UIPanel.Get()) panel->Hide();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::TitleBar)
