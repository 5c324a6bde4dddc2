#pragma once
#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvik {

class CustomButton;

/// The offer of the next island: the threshold still to reach, then an offer button that opens a group with
/// the play and close buttons. Only the offer button follows the money; an open group stays open until it is
/// closed, the panel is shown again or the island changes. Main thread only.
///
/// | State         | Shown                   | Leaves by                                          |
/// |---------------|-------------------------|----------------------------------------------------|
/// | hidden        | nothing                 | Show -> offer                                      |
/// | offer         | icon, offer button      | offer button (enabled only when reached) -> group  |
/// | group         | offer, play, close      | close or Show -> offer; play -> next island        |
class NextMapPanel : public UIPanel {
    ENGINE_COMPONENT(NextMapPanel, "Tarvik.NextMapPanel")
public:
    static constexpr std::string_view PlayText = "Play Next Map";
    static constexpr std::string_view CostPrefix = "Next Map: ";

    /// The island icon.
    Engine::Ref<Engine::Image> Icon;
    /// Holds the play and close buttons.
    Engine::Ref<Engine::GameObject> PlayGroup;
    /// The offer button; its object carries the image whose sprite tells whether the offer can be taken.
    Engine::Ref<Tarvik::CustomButton> OpenBtn;
    Engine::Ref<Tarvik::CustomButton> PlayBtn;
    Engine::Ref<Tarvik::CustomButton> CloseBtn;
    /// The offer text.
    Engine::Ref<Engine::Text> CostTmp;
    /// [0] for the offer below the threshold, [1] once it is reached.
    std::vector<std::shared_ptr<Engine::Sprite>> OpenBtnSpites;

    /// Base Show, offer button shown, play group closed.
    void Show() override;
    /// Updates the offer for the threshold cost: sprite, whether the offer button takes taps, and the text.
    void SetCostText(int cost, bool enough);
    /// Adds 3,000,000 to the money; nothing in the game calls it.
    void Do();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;

private:
    void SetImage();
    void ShowGroup();
};

} // namespace Tarvik
