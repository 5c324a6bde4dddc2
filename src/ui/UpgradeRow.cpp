/*
 * Shows one upgrade track of a building as a level text, a fill bar and a buy button. Show picks
 * the building and its track of type UiUpgradeType, and the button reads that track back through
 * its link to this row. After Initialize, upgrade and money events run Show again for the same
 * building, so the row follows changes without being asked.
 */
#include "ui/UpgradeRow.h"

#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UpgradeButton.h"

namespace Tarvik {

void UpgradeRow::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("UiUpgradeType", UiUpgradeType);
    visitor.Field("Lv", Lv);
    visitor.Field("Fill", Fill);
    visitor.Field("UpgradeButton", UpgradeButton);
}

void UpgradeRow::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Lv) fieldNames.push_back("Lv");
    if (!Fill) fieldNames.push_back("Fill");
    if (!UpgradeButton) fieldNames.push_back("UpgradeButton");
}

void UpgradeRow::Initialize() {
    // Without this link the button finds no track: it shows a price of 0 and buys nothing.
    if (UpgradeButton) UpgradeButton->_upgradeRow = this;
    auto& bus = Engine::EventBus::Current();
    bus.Register(EventManager::BuildingUpgraded, this, &UpgradeRow::OnBuildingUpgraded);
    bus.Register(EventManager::MoneyAmountChanged, this, &UpgradeRow::OnMoneyAmountChanged);
}

// Takes back both registrations made in Initialize, so the bus does not keep handlers of a
// destroyed row.
void UpgradeRow::OnDestroy() {
    auto& bus = Engine::EventBus::Current();
    bus.Unregister(EventManager::BuildingUpgraded, this, &UpgradeRow::OnBuildingUpgraded);
    bus.Unregister(EventManager::MoneyAmountChanged, this, &UpgradeRow::OnMoneyAmountChanged);
}

void UpgradeRow::Show(Tarvik::Building& building) {
    _building = &building;
    // Set before SetState below, which reads the track from this field. It is fetched anew on each
    // Show, since another building has another track.
    BuildingUpgradeSaver = building.GetBuildingUpgrade(UiUpgradeType);
    const int level = BuildingUpgradeSaver ? BuildingUpgradeSaver->Counter() : 0;
    // One level is a fiftieth of the bar: level 25 fills half of it and level 50 all of it.
    if (Fill) Fill->SetFillAmount(static_cast<float>(level) * 0.02f);
    if (Lv) Lv->SetText("Lv." + std::to_string(level));
    if (UpgradeButton) UpgradeButton->SetState();
}

// Both handlers test the building first: after an island change the last one shown is gone.
void UpgradeRow::Refresh() {
    if (Tarvik::Building* building = _building.Get()) Show(*building);
}

void UpgradeRow::OnBuildingUpgraded() {
    Refresh();
}

// Money alone changes neither level nor fill, but the full refresh also runs the button's
// SetState, which asks the track again whether it is available.
void UpgradeRow::OnMoneyAmountChanged() {
    Refresh();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UpgradeRow)
