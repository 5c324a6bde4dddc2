#include "ui/BuildingUpgradePanel.h"

ENGINE_REGISTER(Tarvik::BuildingUpgradePanel)
