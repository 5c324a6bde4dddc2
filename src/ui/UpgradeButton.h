#pragma once
#include "platform/base/Ref.h"
#include "ui/CustomButton.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tarvik {

class UpgradeRow;

/// The buy button of an upgrade row: shows the next level's price, takes input only while that level can be
/// bought, buys at the press and keeps buying while held. Main thread only.
///
/// | state | event                                   | effect                                            |
/// |-------|-----------------------------------------|---------------------------------------------------|
/// | idle  | pointer down                            | one purchase; held, timer 0                        |
/// | held  | fixed step with timer > 0.1 s (strict)  | one purchase; timer 0; then timer += fixed step    |
/// | held  | fixed step otherwise                    | timer += fixed step                                |
/// | held  | pointer up or exit, disabled or hidden  | idle, timer 0, particles told to stop              |
class UpgradeButton : public CustomButton {
    ENGINE_COMPONENT(UpgradeButton, "Tarvik.UpgradeButton")
public:
    /// Not read.
    Engine::Ref<CustomButton> Button;
    /// Background: its sprite and raycast-target flag show whether the level can be bought.
    Engine::Ref<Engine::Image> Bkg;
    /// The money icon, grey while the level cannot be bought.
    Engine::Ref<Engine::Image> MoneyImg;
    /// The price.
    Engine::Ref<Engine::Text> MoneyTmp;

    /// Brings the look, the input flag and the price up to date with the row's track.
    void SetState();
    /// Stores the row; the row links itself in its own Initialize, so the game never calls this.
    void Initialize(UpgradeRow& upgradeRow) { _upgradeRow = &upgradeRow; }

    /// True while a hold is in progress.
    bool Held() const { return _down; }
    /// The price shown last.
    int Cost() const { return _cost; }

    /// Ends the hold, wherever the pointer is; IsEnabled is not looked at.
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    /// Buys once and starts the hold; IsEnabled is not looked at.
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    /// Ends the hold; also sent when Bkg stops taking input under a held pointer.
    void OnPointerExit(const Engine::PointerEventData& eventData) override;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    friend class UpgradeRow;

    /// One purchase with its feedback; nothing unless the row's building exists and its level can be bought.
    void ClickButton();
    /// Ends the hold.
    void SetFalse();

    Engine::Ref<UpgradeRow> _upgradeRow;
    int _cost = 0;
    bool _down = false;
};

} // namespace Tarvik
