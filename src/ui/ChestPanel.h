#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// Shown while the ocean gift chest floats. Main thread only.
class ChestPanel : public UIPanel {
    ENGINE_COMPONENT(ChestPanel, "Tarvik.ChestPanel")
};

} // namespace Tarvik
