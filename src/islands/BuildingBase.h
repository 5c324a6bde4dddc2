#pragma once
#include "core/Checkpoint.h"
#include "core/IdBase.h"
#include "core/LoopTimer.h"
#include "core/SavedKey.h"
#include "islands/BuildingType.h"
#include "islands/KeyValue.h"
#include "islands/UiUpgradeType.h"
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <vector>

namespace Tarvik {

class Building;
class BuildingSO;
class BuildingTrigger;
class BuildingUpgradeSaver;
class EtcPoints;
class VisualUpgradePointIE;
class VisualUpgradeRootIE;

/// A building site of an island and, once bought, its building: its kind, branch number, fittings, upgrade
/// tracks, and its saved state ("_prevIndex" and "Constructed" under its Id). Main thread only.
class BuildingBase : public IdBase, public ICheckpointSaver {
public:
    /// The building's kind; its name is the upgrade panel's title.
    Tarvik::BuildingType BuildingType = Tarvik::BuildingType::None;
    /// Number of the island-wide upgrade branch played when this building comes to stand.
    int Index = 0;
    /// Canvas point, entrance point and revenue canvas.
    Engine::Ref<Tarvik::EtcPoints> EtcPoints;
    /// The tap target, on a direct child with a box collider.
    Engine::Ref<Tarvik::BuildingTrigger> BuildingTrigger;
    /// The building's table points.
    Engine::Ref<Tarvik::VisualUpgradePointIE> VisualUpgradePointIE;
    /// The building's own upgrade branches, one per upgrade index 0 to 4.
    Engine::Ref<Tarvik::VisualUpgradeRootIE> VisualUpgradeRootIE;
    /// The upgrade tracks, one per UiUpgradeType, each on this object.
    std::vector<KeyValue<UiUpgradeType, Engine::Ref<BuildingUpgradeSaver>>> BuildingUpgrades;

    /// Whether the building stands.
    bool Constructed() const { return _constructed; }
    void SetConstructed(bool value) { _constructed = value; }
    /// Sum of the track levels.
    int MassUpgrade() const;
    /// MassUpgrade divided by the track count, truncated; 0 without tracks.
    int UpgradeAverage50() const;
    /// -1 below an average of 5, else (average - 5) / 10: 0 for 5-14 ... 4 for 45-50.
    int UpgradeIndex() const;
    /// Size of the box collider on the tap target's object; zero when there is none.
    Engine::Vector3 ColliderSize() const;
    /// The building's data asset, from the catalogue; nothing in the game reads it.
    std::shared_ptr<BuildingSO> GetBuildingSo() const;
    /// The track listed for this type, or nullptr.
    BuildingUpgradeSaver* GetBuildingUpgrade(UiUpgradeType type) const;

    /// The upgrade index whose branch the building last played; -2 until one has played.
    int PrevIndex() const { return prevTmp; }
    /// Create has run on this instance: the building has its timer and handler.
    bool Standing() const { return !_building.IsEmpty(); }

    /// Called by a track after every purchase: plays the next branch when the average newly ends in 5.
    void OnUpgrade();
    /// Tap on the building; nothing in the base.
    virtual void OnTriggered() {}

    /// Saves "_prevIndex", then "Constructed".
    void SaveState() override;
    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    /// Makes the site stand: canvas, activation (reloading the saved state), the flag, the island branch and
    /// the money handler.
    void Create(Building& building);
    /// Any track buyable now.
    bool UpgradeAvailable() const;
    /// Lights the canvas's upgrade arrow while a track can be bought.
    void OnMoneyAmountChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The revenue timer, once the building stands.
    std::optional<LoopTimer> loopTimer;

private:
    bool Mode5() const { return UpgradeAverage50() % 10 == 5; }

    Engine::Ref<Tarvik::Building> _building;
    int prevTmp = -2;
    bool _constructed = false;
    SavedKey _prevIndexKey{"", "_prevIndex"};
    SavedKey _constructedKey{"", "Constructed"};
};

} // namespace Tarvik
