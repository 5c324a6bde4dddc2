#pragma once
#include "core/Checkpoint.h"
#include "core/IdBase.h"
#include "platform/base/Ref.h"

namespace Tarvik {

class BuildingBase;

/// One upgrade track of a building: a saved level 0 to 50 under its own Id, its price and its purchase.
/// Sits on the building's own object. Main thread only.
class BuildingUpgradeSaver : public IdBase, public ICheckpointSaver {
    ENGINE_COMPONENT(BuildingUpgradeSaver, "Tarvik.BuildingUpgradeSaver")
public:
    /// Highest level of a track.
    static constexpr int MaxLevel = 50;

    /// The level, 0 to 50.
    int Counter() const { return _saveCounter; }
    /// Price of the next level.
    int Cost() const;
    /// Revenue of one cycle at this level; nothing in the game reads it.
    int CycleRevenue() const;
    /// The money reaches Cost and the level is below 50.
    bool Available() const;
    /// The level is 50.
    bool Complete() const { return _saveCounter == MaxLevel; }

    /// Buys one level: money first ("MoneyAmountChanged" while the level is old), then the level
    /// ("BuildingUpgraded"), then the building's upgrade check. Does nothing unless Available.
    void Upgrade();

    /// The building on this track's object, found at wake.
    BuildingBase* Building() const { return _Building.Get(); }

    /// Saves the level under Id.
    void SaveState() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Clamps to 0 ... 50, stores, and raises "BuildingUpgraded" (also when unchanged).
    void SetCounter(int value);

    Engine::Ref<BuildingBase> _Building;
    int _saveCounter = 0;
};

} // namespace Tarvik
