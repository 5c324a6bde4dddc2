#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvik {

class UIPanel;
class CurrencyPanel;
class AdsPanel;
class BuildingUpgradePanel;
class SessionGiftPanel;
class NextMapPanel;
class ChestPanel;

/// The six panels the game's roads use: prepared once on the first frame, then put together as the play screen
/// whenever an island is shown. A panel reference left empty in the scene is reported at load and skipped by
/// every operation here; callers that reach a panel through these fields test it first. Main thread only.
class UIManager : public MonoSingleton<UIManager> {
    ENGINE_COMPONENT(UIManager, "Tarvik.UIManager")
public:
    Engine::Ref<Tarvik::CurrencyPanel> CurrencyPanel;
    Engine::Ref<Tarvik::AdsPanel> AdsPanel;
    Engine::Ref<Tarvik::BuildingUpgradePanel> BuildingUpgradePanel;
    Engine::Ref<Tarvik::SessionGiftPanel> SessionGiftPanel;
    Engine::Ref<Tarvik::NextMapPanel> NextMapPanel;
    Engine::Ref<Tarvik::ChestPanel> ChestPanel;

    /// Runs once (later calls do nothing): for Ads, Currency, BuildingUpgrade, SessionGift, NextMap and Chest,
    /// in that order and one after the other, activates the panel's object, initializes it and hides it.
    void Initialize();
    /// Hides every panel, then shows the money panel and, unless the island is the last, the next-island offer.
    /// Prepares the panels first if that has not happened yet.
    void ShowGamePlayUi();
    /// The prepared panels in preparation order; empty before Initialize.
    const std::vector<Engine::Ref<UIPanel>>& UiPanels() const;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

private:
    void HideAll();

    std::optional<std::vector<Engine::Ref<UIPanel>>> _UiPanels;
};

} // namespace Tarvik
