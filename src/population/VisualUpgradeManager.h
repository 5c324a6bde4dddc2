#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

class Building;

/// Plays the upgrade branches of buildings and islands.
class VisualUpgradeManager : public MonoSingleton<VisualUpgradeManager> {
    ENGINE_COMPONENT(VisualUpgradeManager, "Tarvik.VisualUpgradeManager")
public:
    /// Plays the current island's branch of this building Index. FIXME: plays nothing until branches land.
    void MapVisualsOnCreate(int /*index*/) {}
    /// Plays the building's branch of its upgrade index. FIXME: plays nothing until branches land.
    void BuildingVisualsOnPlay(Building& /*building*/) {}
};

} // namespace Tarvik
