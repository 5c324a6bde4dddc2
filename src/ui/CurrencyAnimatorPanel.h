#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// Animates coins flying to the money display. Main thread only.
class CurrencyAnimatorPanel : public UIPanel {
    ENGINE_COMPONENT(CurrencyAnimatorPanel, "Tarvik.CurrencyAnimatorPanel")
};

} // namespace Tarvik
