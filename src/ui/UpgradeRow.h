#pragma once
#include "core/InstanceBehaviour.h"
#include "islands/UiUpgradeType.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tarvik {

class Building;
class BuildingUpgradeSaver;
class UpgradeButton;

/// One row of the upgrade panel: the level of one track of the building on show as text and bar, and its buy
/// button. Keeps its last building after the panel closes and refreshes it at every purchase and money change
/// while it exists. Main thread only.
class UpgradeRow : public InstanceBehaviour {
    ENGINE_COMPONENT(UpgradeRow, "Tarvik.UpgradeRow")
public:
    /// The track this row shows.
    Tarvik::UiUpgradeType UiUpgradeType = Tarvik::UiUpgradeType::Productivity;
    /// Level text ("Lv.7").
    Engine::Ref<Engine::Text> Lv;
    /// Level bar: level x 0.02 of its length.
    Engine::Ref<Engine::Image> Fill;
    /// The row's buy button.
    Engine::Ref<Tarvik::UpgradeButton> UpgradeButton;

    /// The building shown last; empty before the first Show or once that building is gone.
    Tarvik::Building* Building() const { return _building.Get(); }
    /// The shown building's track of this row's type; empty when the building lists none.
    Engine::Ref<Tarvik::BuildingUpgradeSaver> BuildingUpgradeSaver;

    /// Links the button to this row and registers for "BuildingUpgraded" then "MoneyAmountChanged" (once).
    void Initialize();
    /// Shows building's track of this row's type; a building without one shows level 0 and cannot buy.
    void Show(Tarvik::Building& building);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void OnDestroy() override;

private:
    void OnBuildingUpgraded();
    void OnMoneyAmountChanged();
    void Refresh();

    Engine::Ref<Tarvik::Building> _building;
};

} // namespace Tarvik
