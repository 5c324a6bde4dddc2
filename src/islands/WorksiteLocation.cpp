/*
 * Prepares the marker for the site on sale and updates its price and pointer. Initialize must run
 * before Show, since it creates the tween that Show plays or pauses. A tap is passed to
 * WorksiteManager, which decides whether the site is bought.
 */
#include "islands/WorksiteLocation.h"

#include "core/BigNumber.h"
#include "islands/WorksiteManager.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/tween/Tween.h"

namespace Tarvik {

void WorksiteLocation::Reflect(Engine::FieldVisitor& visitor) {
    RayTriggerBase::Reflect(visitor);
    visitor.Field("Pointer", Pointer);
    visitor.Field("MoneyTmp", MoneyTmp);
}

void WorksiteLocation::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Pointer) fieldNames.push_back("Pointer");
    if (!MoneyTmp) fieldNames.push_back("MoneyTmp");
}

void WorksiteLocation::Initialize() {
    if (Pointer) {
        pointerTween = Engine::Tween::Height(Pointer.Get(), 1.0f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
        pointerTween.SetAutoKill(false).Pause();
    }
    // The island camera keeps one angle, so the price is turned once.
    if (MoneyTmp)
        if (Engine::Camera* camera = Engine::Camera::Main())
            MoneyTmp->transform()->SetRotation(camera->transform()->Rotation());
    // The manager is looked up at each tap instead of being captured, so a tap while there is none
    // does nothing.
    RayTriggerBase::Initialize([] {
        if (Tarvik::WorksiteManager* manager = Tarvik::WorksiteManager::Instance()) manager->CreateNextBuilding();
    });
    gameObject()->SetActive(false);
}

void WorksiteLocation::Show(int buildingCost, bool buyable) {
    // The price comes before the pointer check, so a marker without a pointer still shows it.
    if (MoneyTmp) MoneyTmp->Text = BigNumber::ToBig(buildingCost);
    if (!Pointer) return;
    Pointer->gameObject()->SetActive(buyable);
    if (buyable)
        pointerTween.Play();
    else
        pointerTween.Pause();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::WorksiteLocation)
