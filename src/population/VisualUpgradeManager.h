#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

class Building;
class VisualUpgradeBranchIE;

/// Plays the upgrade branches of buildings and islands through PrimeContractor, and replays the standing
/// buildings' branches at every island start, since units are not saved. Main thread only.
class VisualUpgradeManager : public MonoSingleton<VisualUpgradeManager> {
    ENGINE_COMPONENT(VisualUpgradeManager, "Tarvik.VisualUpgradeManager")
public:
    /// Plays the current island's branch of this building Index, with no building.
    void MapVisualsOnCreate(int index);
    /// Plays the building's own branch of its current upgrade index.
    void BuildingVisualsOnPlay(Building& building);

protected:
    /// The common wake routine, then the replay is registered for "AfterCreateMap" for the whole run.
    void Awake() override;

private:
    /// One unit per entry, in order; separators and unknown numbers make nothing. Building-bound kinds are
    /// skipped with a warning when no building is given.
    void BranchCreator(const VisualUpgradeBranchIE& visualUpgradeBranchIE, Building* building);
    void VisualsOnStart();
    void BuildingVisualsOnStart();
    /// Branch index of building's own root, or nullptr with a warning naming island, building and index.
    VisualUpgradeBranchIE* BuildingBranch(Building& building, int index) const;
};

} // namespace Tarvik
