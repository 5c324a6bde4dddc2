/*
 * Fills the title and rows for one building and holds a reference to that building while the panel
 * is open. The reference decides whether a tap opens, switches or closes the panel, so the close
 * button, the map event and a repeated tap all go through Hide, which clears it.
 */
#include "ui/BuildingUpgradePanel.h"

#include "core/EventManager.h"
#include "core/StringTools.h"
#include "islands/Building.h"
#include "islands/BuildingType.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"
#include "ui/CustomButton.h"
#include "ui/UpgradeRow.h"

namespace Tarvik {

void BuildingUpgradePanel::Reflect(Engine::FieldVisitor& visitor) {
    UIPanel::Reflect(visitor);
    visitor.Field("Title", Title);
    visitor.Field("CloseBtn", CloseBtn);
    visitor.Field("UpgradeRows", UpgradeRows);
}

void BuildingUpgradePanel::MissingEditorData(std::vector<std::string>& fieldNames) const {
    UIPanel::MissingEditorData(fieldNames);
    if (!Title) fieldNames.push_back("Title");
    if (!CloseBtn) fieldNames.push_back("CloseBtn");
    // Rows are reported by position, so an empty second row appears as "UpgradeRows[1]".
    for (size_t i = 0; i < UpgradeRows.size(); ++i)
        if (!UpgradeRows[i]) fieldNames.push_back("UpgradeRows[" + std::to_string(i) + "]");
}

void BuildingUpgradePanel::Awake() {
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &BuildingUpgradePanel::HideForNewIsland);
}

void BuildingUpgradePanel::Initialize() {
    UIPanel::Initialize();
    // The callback captures a Ref and tests it, so a click arriving after the panel is gone does
    // nothing.
    if (CloseBtn)
        CloseBtn->InitializeClick([panel = Engine::Ref<BuildingUpgradePanel>(this)] {
            if (panel) panel->Hide();
        });
    for (const auto& row : UpgradeRows)
        if (row) row->Initialize();
}

void BuildingUpgradePanel::Hide() {
    UIPanel::Hide();
    // Without this, the next tap on the same building would count as a repeated tap and close the
    // panel instead of opening it.
    _currentBuilding.Reset();
}

std::string BuildingUpgradePanel::TitleOf(Tarvik::BuildingType type) {
    // The null pointer is there only for its type, which selects the name table of this enum.
    for (const auto& entry : EngineEnumNames(static_cast<Tarvik::BuildingType*>(nullptr)))
        if (entry.Value == static_cast<std::int64_t>(type)) return StringTools::DividePascalCase(entry.Name);
    return std::to_string(static_cast<std::int32_t>(type));
}

void BuildingUpgradePanel::ShowUpgrade(Building& building) {
    // A second tap on the building on show closes the panel.
    if (&building == _currentBuilding.Get()) {
        Hide();
        return;
    }
    // A switch from another building also comes here, with no Hide in between: title and rows are
    // refilled in place.
    Show();
    if (Title) Title->SetText(TitleOf(building.BuildingType));
    for (const auto& row : UpgradeRows)
        if (row) row->Show(building);
    _currentBuilding = &building;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingUpgradePanel)
