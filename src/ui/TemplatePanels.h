#pragma once
#include "ui/UIPanel.h"

// The spare panels of the project template: plain panels whose content is authored where they are used.
namespace Tarvik {

/// A spare template panel; no behaviour beyond showing and hiding.
class TopMessage : public UIPanel {
    ENGINE_COMPONENT(TopMessage, "Tarvik.TopMessage")
};

/// A spare template panel; no behaviour beyond showing and hiding.
class PauseButtonPanel : public UIPanel {
    ENGINE_COMPONENT(PauseButtonPanel, "Tarvik.PauseButtonPanel")
};

/// A spare template panel; no behaviour beyond showing and hiding.
class PausePanel : public UIPanel {
    ENGINE_COMPONENT(PausePanel, "Tarvik.PausePanel")
};

/// A spare template panel; no behaviour beyond showing and hiding.
class SettingsButtonPanel : public UIPanel {
    ENGINE_COMPONENT(SettingsButtonPanel, "Tarvik.SettingsButtonPanel")
};

/// A spare template panel; no behaviour beyond showing and hiding.
class SettingsPanel : public UIPanel {
    ENGINE_COMPONENT(SettingsPanel, "Tarvik.SettingsPanel")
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
