#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// A panel to pick an island. Main thread only.
class IslandSelectionPanel : public UIPanel {
    ENGINE_COMPONENT(IslandSelectionPanel, "Tarvik.IslandSelectionPanel")
public:
    void Initialize() override { UIPanel::Initialize(); }
};

} // namespace Tarvik
