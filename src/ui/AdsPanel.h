#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// Shows interstitial advertisements between islands. Main thread only.
class AdsPanel : public UIPanel {
    ENGINE_COMPONENT(AdsPanel, "Tarvik.AdsPanel")
};

} // namespace Tarvik
