/*
 * Shows an amount on a panel that closes by its button or by a timer. Awake wires the button once,
 * ShowAmount starts the timer, and both end in the panel's Hide.
 */
#include "ui/SessionGiftPanel.h"

#include "core/BigNumber.h"
#include "platform/events/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "ui/CustomButton.h"

namespace Tarvik {
namespace {
// Walks the tree depth first. An inactive child is skipped with everything below it, while the
// object passed in is handled without a test.
void StopRaycasts(Engine::GameObject& object) {
    for (auto* image : object.GetComponents<Engine::Image>())
        image->RaycastTarget = false;
    for (Engine::Transform* child : object.transform()->Children())
        if (child->gameObject()->ActiveInHierarchy()) StopRaycasts(*child->gameObject());
}
} // namespace

void SessionGiftPanel::Reflect(Engine::FieldVisitor& visitor) {
    UIPanel::Reflect(visitor);
    visitor.Field("Tmp", Tmp);
    visitor.Field("CloseBtn", CloseBtn);
}

void SessionGiftPanel::MissingEditorData(std::vector<std::string>& fieldNames) const {
    // The base adds "SubMain" when the panel has no such child.
    UIPanel::MissingEditorData(fieldNames);
    if (!Tmp) fieldNames.push_back("Tmp");
    if (!CloseBtn) fieldNames.push_back("CloseBtn");
}

void SessionGiftPanel::Awake() {
    if (CloseBtn) CloseBtn->InitializeClick([this] { Hide(); });
}

void SessionGiftPanel::ShowAmount(int amount) {
    UIPanel::Show();
    if (Tmp) Tmp->SetText(BigNumber::ToBig(amount));
    // The wait is registered under this panel as its owner.
    Engine::Scheduler::Current().Schedule(this, ShowSeconds, [this] { Hide(); });
}

void SessionGiftPanel::Do() {
    StopRaycasts(*gameObject());
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SessionGiftPanel)
