/*
 * Prepares the game's panels once and arranges them as the play screen. Initialize collects the
 * references that are set into _UiPanels, which also marks the preparation as done; HideAll and
 * UiPanels work from that list. ShowGamePlayUi prepares if needed, hides everything and then shows
 * what belongs to play.
 */
#include "ui/UIManager.h"

#include "core/GenericTools.h"
#include "islands/LevelIndexManager.h"
#include "platform/scene/Reflection.h"
#include "ui/AdsPanel.h"
#include "ui/BuildingUpgradePanel.h"
#include "ui/ChestPanel.h"
#include "ui/CurrencyPanel.h"
#include "ui/NextMapPanel.h"
#include "ui/SessionGiftPanel.h"

namespace Tarvik {

void UIManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("CurrencyPanel", CurrencyPanel);
    visitor.Field("AdsPanel", AdsPanel);
    visitor.Field("BuildingUpgradePanel", BuildingUpgradePanel);
    visitor.Field("SessionGiftPanel", SessionGiftPanel);
    visitor.Field("NextMapPanel", NextMapPanel);
    visitor.Field("ChestPanel", ChestPanel);
}

void UIManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!CurrencyPanel) fieldNames.push_back("CurrencyPanel");
    if (!AdsPanel) fieldNames.push_back("AdsPanel");
    if (!BuildingUpgradePanel) fieldNames.push_back("BuildingUpgradePanel");
    if (!SessionGiftPanel) fieldNames.push_back("SessionGiftPanel");
    if (!NextMapPanel) fieldNames.push_back("NextMapPanel");
    if (!ChestPanel) fieldNames.push_back("ChestPanel");
}

const std::vector<Engine::Ref<UIPanel>>& UIManager::UiPanels() const {
    // Gives callers a valid reference to an empty list before Initialize has run.
    static const std::vector<Engine::Ref<UIPanel>> none;
    return _UiPanels ? *_UiPanels : none;
}

void UIManager::Initialize() {
    // A second run would register the upgrade rows twice and start another advertisement load.
    if (_UiPanels) return;
    std::vector<Engine::Ref<UIPanel>> panels;
    for (UIPanel* panel :
         std::initializer_list<UIPanel*>{AdsPanel.Get(), CurrencyPanel.Get(), BuildingUpgradePanel.Get(),
                                         SessionGiftPanel.Get(), NextMapPanel.Get(), ChestPanel.Get()})
        if (panel) panels.emplace_back(panel);
    // The list is stored before any panel is prepared, so a panel whose Initialize leads back here
    // finds it set and returns. The loop below runs over the local copy.
    _UiPanels = panels;
    for (const auto& panel : panels) {
        if (!panel) continue;
        GenericTools::SetActive(panel.Get(), true);
        panel->Initialize();
        // Tested again because the panel's own Initialize has run since the last test. Hide
        // switches off only the visible child, so the panel's object stays active.
        if (panel) panel->Hide();
    }
}

void UIManager::HideAll() {
    for (const auto& panel : UiPanels())
        if (panel) panel->Hide();
}

void UIManager::ShowGamePlayUi() {
    Initialize();
    // Hiding comes first, or it would undo the two Show calls below.
    HideAll();
    if (CurrencyPanel) CurrencyPanel->Show();
    if (NextMapPanel && !LevelIndexManager()->LastMap()) NextMapPanel->Show();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UIManager)
