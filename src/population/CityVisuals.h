#pragma once
#include "core/SaveBase.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace Tarvik {

/// An island's city scenery: pieces revealed one by one as its buildings reach new upgrade indexes; Counter
/// saves how many are shown. Main thread only.
class CityVisuals : public SaveBase {
    ENGINE_COMPONENT(CityVisuals, "Tarvik.CityVisuals")
public:
    /// The scenery pieces in the order they appear.
    std::vector<Engine::Ref<Engine::GameObject>> Meshes;
    /// Editor summary ("Upgrade = 25, Mesh = 25"); the game never reads it.
    std::string Amounts;

    /// Editor: Meshes become the object's direct children, and Amounts the summary of the island's upgrades
    /// (5 per building site of the Map on this object or above; 0, with a warning, without one).
    void GetAllChildren();
    /// Shows or hides every piece at once; Counter does not change.
    void Toggle();

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    /// Hides every piece and registers for "BuildingUpgradeGlobal", then "AfterCreateMap".
    void Awake() override;
    /// Loads Counter; a negative saved count counts as 0.
    void OnEnable() override;
    /// Unregisters both handlers, except while the application quits.
    void OnDestroy() override;

private:
    void OnBuildingUpgraded();
    void AfterCreateMap();

    bool _active = false;
};

} // namespace Tarvik
