#pragma once
#include "platform/base/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIPanel.h"

#include <string>
#include <vector>

namespace Tarvik {

class CustomButton;

/// Shows the session gift's amount for three seconds of game time, or until closed. Main thread only.
class SessionGiftPanel : public UIPanel {
    ENGINE_COMPONENT(SessionGiftPanel, "Tarvik.SessionGiftPanel")
public:
    /// Seconds of game time the panel stays up without a tap.
    static constexpr float ShowSeconds = 3.0f;

    /// The amount.
    Engine::Ref<Engine::Text> Tmp;
    Engine::Ref<Tarvik::CustomButton> CloseBtn;

    /// Shows the panel with the amount abbreviated and hides it ShowSeconds later; the money is the caller's.
    void ShowAmount(int amount);
    /// Every UI image of the panel's object and its active descendants stops taking pointer input; nothing in
    /// the game calls it.
    void Do();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;
};

} // namespace Tarvik
