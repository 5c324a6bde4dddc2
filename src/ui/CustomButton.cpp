/*
 * Passes pointer events on to five callback lists, all behind the one flag IsEnabled. Each
 * Initialize method swaps the content of one list and turns that shared flag on. Animate stands
 * apart: it touches neither flag nor lists and works on the transform alone.
 */
#include "ui/CustomButton.h"

#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvik {

void CustomButton::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("IsEnabled", IsEnabled);
}

void CustomButton::OnPointerUp(const Engine::PointerEventData& eventData) {
    // The flag is read at each event, so a button disabled between press and release runs its down
    // callbacks but not its up callbacks.
    if (IsEnabled) _OnPointerUp.Invoke(eventData);
}

void CustomButton::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (IsEnabled) _OnPointerDown.Invoke(eventData);
}

void CustomButton::OnPointerExit(const Engine::PointerEventData& eventData) {
    if (IsEnabled) _OnPointerExit.Invoke(eventData);
}

void CustomButton::OnPointerEnter(const Engine::PointerEventData& eventData) {
    if (IsEnabled) _OnPointerEnter.Invoke(eventData);
}

void CustomButton::OnPointerClick(const Engine::PointerEventData&) {
    if (IsEnabled) _OnClick.Invoke();
}

// Besides the click list this opens the other four, as the flag is common to them. An owner that
// wants the button to start disabled must clear IsEnabled after this call, not before.
void CustomButton::InitializeClick(ClickCallbacks::Callback callback) {
    _OnClick.Replace(std::move(callback));
    IsEnabled = true;
}

void CustomButton::InitializeEnter(PointerCallbacks::Callback callback) {
    _OnPointerEnter.Replace(std::move(callback));
    IsEnabled = true;
}

void CustomButton::InitializeDown(PointerCallbacks::Callback callback) {
    _OnPointerDown.Replace(std::move(callback));
    IsEnabled = true;
}

void CustomButton::InitializeUp(PointerCallbacks::Callback callback) {
    _OnPointerUp.Replace(std::move(callback));
    IsEnabled = true;
}

void CustomButton::InitializeExit(PointerCallbacks::Callback callback) {
    _OnPointerExit.Replace(std::move(callback));
    IsEnabled = true;
}

void CustomButton::Animate() {
    // Completing the running pulse first means a yoyo that is cut short lands back on the resting scale, so
    // quick presses never shrink the button step by step.
    Engine::Tween::Kill(transform(), true);
    // Two yoyo loops of 0.1 s go down to 0.9 and back to the scale the pulse began from. The count
    // has to stay even: an odd one would end at 0.9. The target is absolute, not a factor of the
    // resting scale.
    Engine::Tween::LocalScale(transform(), {0.9f, 0.9f, 0.9f}, 0.1f)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetAutoKill(true)
        .Play();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CustomButton)
