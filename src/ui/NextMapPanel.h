#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// The offer of the next island. Main thread only.
class NextMapPanel : public UIPanel {
    ENGINE_COMPONENT(NextMapPanel, "Tarvik.NextMapPanel")
};

} // namespace Tarvik
