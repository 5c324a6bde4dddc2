/*
 * Swings one rectangle up and down by a single endless tween that Start creates and _bob holds; a
 * panel without rect simply stays still.
 */
#include "ui/ChestPanel.h"

#include "platform/scene/Reflection.h"
#include "platform/tween/Tween.h"

namespace Tarvik {

void ChestPanel::Reflect(Engine::FieldVisitor& visitor) {
    UIPanel::Reflect(visitor);
    visitor.Field("Chest", Chest);
    visitor.Field("rect", rect);
}

void ChestPanel::MissingEditorData(std::vector<std::string>& fieldNames) const {
    UIPanel::MissingEditorData(fieldNames);
    if (!rect) fieldNames.push_back("rect");
}

void ChestPanel::Start() {
    if (!rect) return;
    Engine::RectTransform* target = rect.Get();
    // The getter supplies the y the swing leaves from. From 10, for example, the rectangle takes 2
    // s down to -10 and 2 s back, since Yoyo reverses each loop and -1 repeats without end.
    _bob = Engine::Tween::To([target] { return target->AnchoredPosition.y; },
                             [target](float y) { target->AnchoredPosition.y = y; }, BobY, BobSeconds, target)
               .SetEase(Engine::Ease::InOutSine)
               .SetLoops(-1, Engine::LoopType::Yoyo)
               .SetAutoKill(false);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ChestPanel)
