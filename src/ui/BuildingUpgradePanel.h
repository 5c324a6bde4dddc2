#pragma once
#include "platform/base/Ref.h"
#include "ui/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Tarvik {

class Building;
class CustomButton;
class UpgradeRow;
enum class BuildingType : std::int32_t;

/// The upgrade panel of the tapped building: its name and one row per upgrade track. Closed (no current
/// building) or open for one building; a tap on the building on show, the close button, "AfterCreateMap", the
/// panel set and a purchase at the worksite close it. Main thread only.
class BuildingUpgradePanel : public UIPanel {
    ENGINE_COMPONENT(BuildingUpgradePanel, "Tarvik.BuildingUpgradePanel")
public:
    /// The building's name.
    Engine::Ref<Engine::Text> Title;
    /// Closes the panel.
    Engine::Ref<Tarvik::CustomButton> CloseBtn;
    /// The rows, one per upgrade track, initialized in this order.
    std::vector<Engine::Ref<UpgradeRow>> UpgradeRows;

    /// Binds the close button and initializes every row.
    void Initialize() override;
    /// Hides the panel and forgets the building on show.
    void Hide() override;
    /// Opens the panel for building, switches it to building, or closes it when building is the one on show.
    void ShowUpgrade(Building& building);
    /// The building on show; empty while the panel is closed.
    Building* CurrentBuilding() const { return _currentBuilding.Get(); }

    /// The panel title of a building kind: its name split into words; a number naming no kind gives its digits.
    static std::string TitleOf(Tarvik::BuildingType type);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;

private:
    void HideForNewIsland() { Hide(); }

    Engine::Ref<Building> _currentBuilding;
};

} // namespace Tarvik
