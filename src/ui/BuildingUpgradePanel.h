#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// The upgrade panel of the tapped building. Main thread only.
class BuildingUpgradePanel : public UIPanel {
    ENGINE_COMPONENT(BuildingUpgradePanel, "Tarvik.BuildingUpgradePanel")
};

} // namespace Tarvik
