#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// The heads-up money panel of the play screen; its content is authored in the scene. Main thread only.
class CurrencyPanel : public UIPanel {
    ENGINE_COMPONENT(CurrencyPanel, "Tarvik.CurrencyPanel")
};

} // namespace Tarvik
