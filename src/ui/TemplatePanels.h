#pragma once
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/OperationTable.h"
#include "platform/ui/Text.h"
#include "ui/CustomButton.h"
#include "ui/ToggleGroup.h"
#include "ui/UIPanel.h"

#include <optional>
#include <string>
#include <string_view>

// The spare panels of the project template: plain panels whose content is authored where they are used.
namespace Tarvik {

/// A spare template panel; no behaviour beyond showing and hiding.
class TopMessage : public UIPanel {
    ENGINE_COMPONENT(TopMessage, "Tarvik.TopMessage")
};

/// A spare template panel with a pause button that nothing reads.
class PauseButtonPanel : public UIPanel {
    ENGINE_COMPONENT(PauseButtonPanel, "Tarvik.PauseButtonPanel")
public:
    /// Set in the editor; not read.
    Engine::Ref<CustomButton> Button;

    void Reflect(Engine::FieldVisitor& visitor) override {
        UIPanel::Reflect(visitor);
        visitor.Field("Button", Button);
    }
};

/// A spare template panel; no behaviour beyond showing and hiding.
class PausePanel : public UIPanel {
    ENGINE_COMPONENT(PausePanel, "Tarvik.PausePanel")
};

/// A spare template panel with a settings button, an image and a text that nothing reads.
class SettingsButtonPanel : public UIPanel {
    ENGINE_COMPONENT(SettingsButtonPanel, "Tarvik.SettingsButtonPanel")
public:
    /// Set in the editor; not read.
    Engine::Ref<CustomButton> Button;
    /// Set in the editor; not read.
    Engine::Ref<Engine::Image> RatioImg;
    /// Set in the editor; not read.
    Engine::Ref<Engine::Text> RatioTxt;

    void Reflect(Engine::FieldVisitor& visitor) override {
        UIPanel::Reflect(visitor);
        visitor.Field("Button", Button);
        visitor.Field("RatioImg", RatioImg);
        visitor.Field("RatioTxt", RatioTxt);
    }
};

/// A spare settings panel: a rate button and two toggle groups that nothing reads, and the store-page opener
/// that nothing installs on the rate button.
class SettingsPanel : public UIPanel {
    ENGINE_COMPONENT(SettingsPanel, "Tarvik.SettingsPanel")
public:
    /// Set in the editor; not read.
    Engine::Ref<CustomButton> RateUs;
    /// Set in the editor; not read.
    Engine::Ref<ToggleGroup> AudioToggleGroup;
    /// Set in the editor; not read.
    Engine::Ref<ToggleGroup> HapticToggleGroup;

    /// The store page link of an application identifier, "market://details?id=" + the identifier percent-encoded
    /// outside the unreserved characters; nullopt for an empty identifier or one with control characters.
    static std::optional<std::string> StoreLink(std::string_view identifier);

    void Reflect(Engine::FieldVisitor& visitor) override {
        UIPanel::Reflect(visitor);
        visitor.Field("RateUs", RateUs);
        visitor.Field("AudioToggleGroup", AudioToggleGroup);
        visitor.Field("HapticToggleGroup", HapticToggleGroup);
    }
    /// Offers ClickRateUs to editor bindings.
    void Operations(Engine::OperationTable& table) override { table.Add("ClickRateUs", &SettingsPanel::ClickRateUs); }

private:
    friend struct SettingsPanelAccess;
    /// Opens the running application's store page; a bad identifier gives an error line and opens nothing.
    void ClickRateUs();
};

/// A spare template panel; no behaviour beyond showing and hiding.
class TutorialPanel : public UIPanel {
    ENGINE_COMPONENT(TutorialPanel, "Tarvik.TutorialPanel")
};

/// A spare template panel; no behaviour beyond showing and hiding.
class BuildingPanel : public UIPanel {
    ENGINE_COMPONENT(BuildingPanel, "Tarvik.BuildingPanel")
};

/// A spare template panel; no behaviour beyond showing and hiding.
class CameraControlPanel : public UIPanel {
    ENGINE_COMPONENT(CameraControlPanel, "Tarvik.CameraControlPanel")
};

} // namespace Tarvik
