#pragma once
// Saves written as if the player had built an island out, for the runs that start on a grown island.
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/Map.h"
#include "platform/save/ISaveStore.h"

namespace IslandSaves {

/// Writes every site of the island into store as standing, each of its tracks at the level that level() returns
/// (called once per track, in site then track order).
template <class Level> void AllSitesStanding(Engine::ISaveStore& store, const Tarvik::Map& island, Level&& level) {
    for (const auto& site : island.Buildings) {
        store.SaveBool(site->Id + "Constructed", true);
        for (const auto& track : site->BuildingUpgrades)
            if (track.Value) store.SaveInt(track.Value->Id, level());
    }
}

/// The same with every track at its last level.
inline void FullyBuilt(Engine::ISaveStore& store, const Tarvik::Map& island) {
    AllSitesStanding(store, island, [] { return Tarvik::BuildingUpgradeSaver::MaxLevel; });
}

} // namespace IslandSaves
