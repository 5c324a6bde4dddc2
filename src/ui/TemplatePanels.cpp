#include "ui/TemplatePanels.h"

ENGINE_REGISTER(Tarvik::TopMessage)
ENGINE_REGISTER(Tarvik::PauseButtonPanel)
ENGINE_REGISTER(Tarvik::PausePanel)
ENGINE_REGISTER(Tarvik::SettingsButtonPanel)
ENGINE_REGISTER(Tarvik::SettingsPanel)
ENGINE_REGISTER(Tarvik::TutorialPanel)
ENGINE_REGISTER(Tarvik::BuildingPanel)
ENGINE_REGISTER(Tarvik::CameraControlPanel)
