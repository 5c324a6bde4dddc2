/*
 * Runs a tappable chest that floats on the ocean path and pays money when opened. Start stores the
 * tap action and hides the chest; Activate places and shows it; a tap leads to Open, which lifts
 * the cover and schedules Reward after RewardDelay. The open flag blocks a second payment until
 * the next Activate, and the transparent text colour kept by Start is where the figure's fade
 * begins.
 */
#include "islands/Chest.h"

#include "core/BendraTools.h"
#include "core/BigNumber.h"
#include "core/TransformTools.h"
#include "islands/ConfigManager.h"
#include "islands/CurrencyManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/OceanGiftManager.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Reflection.h"
#include "platform/tween/Tween.h"
#include "ui/ChestPanel.h"
#include "ui/UIManager.h"

namespace Tarvik {

void Chest::Reflect(Engine::FieldVisitor& visitor) {
    RayTriggerBase::Reflect(visitor);
    visitor.Field("Canvas", Canvas);
    visitor.Field("SubMain", SubMain);
    visitor.Field("Cover", Cover);
    visitor.Field("MoneyTmp", MoneyTmp);
}

void Chest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Canvas) fieldNames.push_back("Canvas");
    if (!SubMain) fieldNames.push_back("SubMain");
    if (!Cover) fieldNames.push_back("Cover");
    if (!MoneyTmp) fieldNames.push_back("MoneyTmp");
}

void Chest::Start() {
    Initialize([this] { Open(); });
    Deactivate();
    if (MoneyTmp) {
        _alpha = MoneyTmp->TextColor;
        // Keeps the template's colour with zero alpha: Open resets the figure to it, and Reward
        // fades from it to full alpha.
        _alpha.a = 0;
    }
    // Loops without end, 2 s each way, so one full bob takes 4 s.
    if (SubMain)
        _bob = Engine::Tween::LocalHeight(SubMain->transform(), -0.5f, 2.0f)
                   .SetEase(Engine::Ease::InOutSine)
                   .SetLoops(-1, Engine::LoopType::Yoyo)
                   .SetAutoKill(false);
}

bool Chest::Onboarding() const {
    return LevelIndexManager()->CurrentIndex() == 0;
}

// Needs a path; Activate returns before calling this when there is none. The range keeps the chest
// of the first island between 10% and 40% along it.
Engine::Vector3 Chest::OnboardingPos() const {
    const Engine::Spline* path = OceanGiftManager()->BendraSpline.Get();
    return path->EvaluateLocal(Engine::Random::Range(0.1f, 0.4f));
}

// Read from the object's own active flag, so there is no second state to keep in step.
bool Chest::Floating() const {
    return SubMain && SubMain->ActiveSelf();
}

void Chest::Activate() {
    const Engine::Spline* path = OceanGiftManager()->BendraSpline.Get();
    if (!path) return;
    // The path sits unmoved at the world origin, so its own coordinates are world coordinates.
    transform()->SetPosition(Onboarding() ? OnboardingPos() : BendraTools::GetRandomPosFromSpline(path));
    if (SubMain) SubMain->SetActive(true);
    if (Canvas) Canvas->gameObject()->SetActive(false);
    if (Cover) Cover->transform()->SetLocalEulerAngles({0, 0, 0});
    // Only this re-arms the chest; Deactivate leaves the flag alone, so without it a reused chest
    // would ignore taps.
    _open = false;
    if (Tarvik::ChestPanel* panel = UiManager()->ChestPanel.Get()) panel->Show();
}

void Chest::Deactivate() {
    if (SubMain) SubMain->SetActive(false);
    if (Canvas) Canvas->gameObject()->SetActive(false);
    if (Tarvik::ChestPanel* panel = UiManager()->ChestPanel.Get()) panel->Hide();
}

void Chest::Open() {
    // The collider stays live while the chest is hidden; a hidden chest must not pay.
    if (_open || !Floating()) return;
    _open = true;
    if (Engine::Camera* camera = Engine::Camera::Main(); camera && Canvas) {
        // The canvas takes the camera's rotation at the moment of the tap, so the figure faces the
        // view.
        const Engine::Transform* view = camera->transform();
        Canvas->SetPosition(TransformTools::RotationalPosition(transform(), view, 5));
        Canvas->SetRotation(view->Rotation());
    }
    if (MoneyTmp) MoneyTmp->TextColor = _alpha;
    if (Cover) Engine::Tween::LocalRotation(Cover->transform(), {315, 180, 180}, 1.0f);
    OceanGiftManager()->OnOpen();
    // The sequence belongs to this chest and ends with it, so the callback can use its members.
    Engine::Tween::NewSequence(this).AppendInterval(RewardDelay).AppendCallback([this] { Reward(); });
}

void Chest::Reward() {
    if (Canvas) Canvas->gameObject()->SetActive(true);
    // Read once, so the figure shown and the money paid are the same amount.
    const int amount = ConfigManager()->OceanGift();
    if (MoneyTmp) {
        Engine::Transform* figure = MoneyTmp->transform();
        // The last payment left the figure raised at 5; it has to start from 0 to rise again.
        figure->SetLocalPosition({0, 0, 0});
        Engine::Tween::LocalHeight(figure, 5.0f, 1.0f).SetAutoKill(false);
        MoneyTmp->Text = BigNumber::ToBig(amount);
        Engine::WorldText* text = MoneyTmp.Get();
        Engine::Color shown = _alpha;
        shown.a = 1;
        Engine::Tween::To([text] { return text->TextColor; }, [text](Engine::Color c) { text->TextColor = c; }, shown,
                          1.0f, text);
    }
    // Outside the figure's check, so a chest without a text still pays.
    CurrencyManager()->AddMoney(amount);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Chest)
