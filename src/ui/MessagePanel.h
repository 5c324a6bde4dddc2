#pragma once
#include "ui/UIPanel.h"

namespace Tarvik {

/// A panel with a short message. Main thread only.
class MessagePanel : public UIPanel {
    ENGINE_COMPONENT(MessagePanel, "Tarvik.MessagePanel")
};

} // namespace Tarvik
