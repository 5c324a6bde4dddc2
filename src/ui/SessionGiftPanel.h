#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// Shows the session gift's amount. Main thread only.
class SessionGiftPanel : public UIPanel {
    ENGINE_COMPONENT(SessionGiftPanel, "Tarvik.SessionGiftPanel")
};

} // namespace Tarvik
