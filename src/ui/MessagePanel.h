#pragma once
#include "platform/ui/OperationTable.h"
#include "ui/UIPanel.h"

namespace Tarvik {

/// A panel with a short message. Main thread only.
class MessagePanel : public UIPanel {
    ENGINE_COMPONENT(MessagePanel, "Tarvik.MessagePanel")
public:
    /// Shows the panel; nothing in the game calls it.
    void ShowPanel() { Show(); }
    /// Offers ShowPanel to editor bindings.
    void Operations(Engine::OperationTable& table) override { table.Add("ShowPanel", &MessagePanel::ShowPanel); }
    void Hide() override { UIPanel::Hide(); }
};

} // namespace Tarvik
