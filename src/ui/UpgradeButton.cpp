#include "ui/UpgradeButton.h"

#include "core/BigNumber.h"
#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/DepotManager.h"
#include "platform/base/Time.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ParticleManager.h"
#include "ui/UpgradeRow.h"

namespace Tarvik {
namespace {
// The hold buys again once more than this much fixed-step time has gathered since the last purchase.
constexpr float RepeatAfter = 0.1f;
} // namespace

void UpgradeButton::Reflect(Engine::FieldVisitor& visitor) {
    CustomButton::Reflect(visitor);
    visitor.Field("Button", Button);
    visitor.Field("Bkg", Bkg);
    visitor.Field("MoneyImg", MoneyImg);
    visitor.Field("MoneyTmp", MoneyTmp);
}

void UpgradeButton::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Bkg) fieldNames.push_back("Bkg");
    if (!MoneyImg) fieldNames.push_back("MoneyImg");
    if (!MoneyTmp) fieldNames.push_back("MoneyTmp");
}

void UpgradeButton::SetState() {
    BuildingUpgradeSaver* track = _upgradeRow ? _upgradeRow->BuildingUpgradeSaver.Get() : nullptr;
    const bool available = track && track->Available();
    Tarvik::DepotManager* depot = DepotManager();
    if (MoneyImg) MoneyImg->SetMaterial(available || !depot ? nullptr : depot->GreyScale);
    if (Bkg) {
        if (depot && depot->UpgradeButtonSprites.size() >= 2)
            Bkg->SetSprite(depot->UpgradeButtonSprites[available ? 0 : 1]);
        // Under a held pointer the event system answers a cleared flag with an exit, which ends the hold.
        Bkg->RaycastTarget = available;
    }
    // At level 50 the price that level would have is still shown, on the inactive look.
    _cost = track ? track->Cost() : 0;
    if (MoneyTmp) MoneyTmp->SetText(BigNumber::ToBig(_cost));
}

void UpgradeButton::ClickButton() {
    UpgradeRow* row = _upgradeRow.Get();
    Tarvik::Building* building = row ? row->Building() : nullptr;
    BuildingUpgradeSaver* track = row ? row->BuildingUpgradeSaver.Get() : nullptr;
    if (!building || !track || !track->Available()) return;
    track->Upgrade();
    // The purchase's events may have reached a handler that tore the building down.
    if (!row->Building()) return;
    if (Tarvik::ParticleManager* particles = ParticleManager()) {
        particles->PlayTween(*building);
        particles->PlayParticles(*building);
    }
    Animate();
}

void UpgradeButton::OnPointerDown(const Engine::PointerEventData&) {
    ClickButton();
    _Timer = 0;
    _down = true;
}

void UpgradeButton::OnPointerUp(const Engine::PointerEventData&) {
    SetFalse();
}

void UpgradeButton::OnPointerExit(const Engine::PointerEventData&) {
    SetFalse();
}

void UpgradeButton::SetFalse() {
    _Timer = 0;
    _down = false;
    if (EventManager::ApplicationQuit) return;
    if (Tarvik::ParticleManager* particles = ParticleManager()) particles->StopParticles();
}

void UpgradeButton::OnDisable() {
    // A hidden button gets no fixed steps and its exit may come late or never: the hold ends here, so it can
    // never buy without a press once the panel shows again.
    if (_down) SetFalse();
}

void UpgradeButton::FixedUpdate() {
    if (!_down) return;
    if (_Timer > RepeatAfter) {
        ClickButton();
        _Timer = 0;
    }
    _Timer += Engine::Time::FixedDeltaTime();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UpgradeButton)
