/*
 * Flies the icons of one list to a target, staggered by a coroutine. PlayAnimation, reached
 * through the operation table, hands Flight a reference to the panel, the list and a token of
 * _stop. Flight clears the screen of all three lists, puts the chosen icons at the start and then
 * releases them one by one. Destroying the panel or quitting requests a stop on _stop, which is
 * never renewed, so a token taken afterwards is already stopped.
 */
#include "ui/CurrencyAnimatorPanel.h"

#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Tarvik {
namespace {
using IconList = std::vector<Engine::Ref<Engine::Image>>;

// Empty entries were reported when the scene loaded; the lists work with the icons they have.
void HideAll(const IconList& list) {
    for (const auto& icon : list)
        if (Engine::Image* live = icon.Get()) live->gameObject()->SetActive(false);
}

void ReportEmpty(const IconList& list, const char* name, std::vector<std::string>& fieldNames) {
    // The index counts from zero, so "Keys[0]" names the first entry of the list.
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) fieldNames.push_back(std::string(name) + "[" + std::to_string(i) + "]");
}
} // namespace

void CurrencyAnimatorPanel::DeActivateAllList() {
    HideAll(Dollars);
    HideAll(Diamonds);
    HideAll(Keys);
}

void CurrencyAnimatorPanel::PlayAnimation(Engine::Vector3 startPos, Engine::Vector3 finishPos, IconList list) {
    Flight(this, startPos, finishPos, std::move(list), _stop.get_token());
}

float CurrencyAnimatorPanel::DrawJumpPower() {
    return static_cast<float>(Engine::Random::Range(-200, 200));
}

// Every parameter is taken by value because the coroutine goes on after PlayAnimation has
// returned; a reference to its arguments would dangle after the first wait. It is static and takes
// self as a Ref so that it can test whether the panel still exists.
Engine::Task CurrencyAnimatorPanel::Flight(Engine::Ref<CurrencyAnimatorPanel> self, Engine::Vector3 startPos,
                                           Engine::Vector3 finishPos, IconList list, std::stop_token token) {
    // All three lists are hidden, not just the one about to fly, so icons of another list do not
    // stay on screen beside this flight.
    self->DeActivateAllList();
    for (const auto& icon : list) {
        Engine::Image* live = icon.Get();
        if (!live) continue;
        // Killed without completing, so an earlier flight's landing does not hide the icon again.
        Engine::Tween::Kill(live->transform(), false);
        live->transform()->SetPosition(startPos);
    }
    for (const auto& icon : list) {
        // The wait comes before each icon, the first included: three icons show at about 0.1, 0.2
        // and 0.3 s and land 1 s later each. An empty entry is skipped only after its wait, so it
        // leaves a gap of 0.2 s between its neighbours.
        co_await Engine::WaitRealSeconds(0.1, token);
        // The panel or the icon may have gone with its scene while the wait ran.
        if (!self) co_return;
        Engine::Image* live = icon.Get();
        if (!live) continue;
        live->gameObject()->SetActive(true);
        // The callback runs a second later, when the object may be gone, so it holds a Ref to test
        // rather than the raw pointer.
        Engine::Ref<Engine::GameObject> object = live->gameObject();
        Engine::Tween::Jump(live->transform(), finishPos, DrawJumpPower(), 1, 1.0f).OnComplete([object] {
            if (Engine::GameObject* landed = object.Get()) landed->SetActive(false);
        });
    }
}

void CurrencyAnimatorPanel::Reflect(Engine::FieldVisitor& visitor) {
    UIPanel::Reflect(visitor);
    visitor.Field("Dollars", Dollars);
    visitor.Field("Diamonds", Diamonds);
    visitor.Field("Keys", Keys);
}

void CurrencyAnimatorPanel::MissingEditorData(std::vector<std::string>& fieldNames) const {
    UIPanel::MissingEditorData(fieldNames);
    ReportEmpty(Dollars, "Dollars", fieldNames);
    ReportEmpty(Diamonds, "Diamonds", fieldNames);
    ReportEmpty(Keys, "Keys", fieldNames);
}

void CurrencyAnimatorPanel::Operations(Engine::OperationTable& table) {
    UIPanel::Operations(table);
    // PlayAnimation is private; its address can be taken here because this is a member of the same
    // class.
    table.Add("PlayAnimation", &CurrencyAnimatorPanel::PlayAnimation);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CurrencyAnimatorPanel)
