#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/OperationTable.h"
#include "ui/UIPanel.h"

#include <stop_token>
#include <vector>

namespace Tarvik {

/// Holds three lists of currency icons and sends the icons of one list, one after another, in a jump from a start
/// to a finish position, each icon hiding when it lands. Nothing in the game starts a flight. Main thread only;
/// the waits between icons count wall-clock time on the main loop's task scheduler.
class CurrencyAnimatorPanel : public UIPanel {
    ENGINE_COMPONENT(CurrencyAnimatorPanel, "Tarvik.CurrencyAnimatorPanel")
public:
    /// The dollar icons; set in the editor.
    std::vector<Engine::Ref<Engine::Image>> Dollars;
    /// The diamond icons; set in the editor.
    std::vector<Engine::Ref<Engine::Image>> Diamonds;
    /// The key icons; set in the editor.
    std::vector<Engine::Ref<Engine::Image>> Keys;

    void Initialize() override { UIPanel::Initialize(); }
    void Hide() override { UIPanel::Hide(); }

    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;
    void Reflect(Engine::FieldVisitor& visitor) override;
    /// Besides the base's, every empty icon entry, as "Dollars[2]".
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void OnDestroy() override { _stop.request_stop(); }
    void OnApplicationQuit() override { _stop.request_stop(); }

private:
    friend struct CurrencyAnimatorPanelAccess;

    /// Hides every icon of the three lists: Dollars, then Diamonds, then Keys.
    void DeActivateAllList();
    /// Starts the flight of list's icons and returns at once: every icon hidden and placed at startPos, then
    /// every 100 ms of wall-clock time the next icon shows and jumps to finishPos in 1 s, hiding when it lands.
    void PlayAnimation(Engine::Vector3 startPos, Engine::Vector3 finishPos,
                       std::vector<Engine::Ref<Engine::Image>> list);
    /// A jump power: a whole number from -200 up to and including 199.
    static float DrawJumpPower();
    static Engine::Task Flight(Engine::Ref<CurrencyAnimatorPanel> self, Engine::Vector3 startPos,
                               Engine::Vector3 finishPos, std::vector<Engine::Ref<Engine::Image>> list,
                               std::stop_token token);

    std::stop_source _stop;
};

} // namespace Tarvik
