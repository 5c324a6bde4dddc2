#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace Tarvik {

class CustomButton;
class UIPanel;

/// The title bar of a panel, which closes it. Nothing in the game calls it. Main thread only.
class TitleBar : public Engine::Component {
    ENGINE_COMPONENT(TitleBar, "Tarvik.TitleBar")
public:
    /// The panel it closes; set in the editor.
    Engine::Ref<Tarvik::UIPanel> UIPanel;
    /// Set in the editor; nothing reads it.
    Engine::Ref<CustomButton> Close;

    /// Hides the panel through its own Hide, so a panel's override runs; without a panel it does nothing.
    void Click();

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
