/*
 * Feeds CountMaps hand-made lists of paths and objects, with no template files involved. An entry
 * counts when its object carries a Tarvik.Map, whatever its path; the path decides only whether
 * the game can reach it. Two scene objects, one with a Map and one without, serve every row.
 */
#include "islands/MapTemplates.h"

#include "islands/Map.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using Tarvik::MapTemplates::Entry;

// The count is every template carrying a Map; it stands only when the game can reach each of them by index.
TEST(MapTemplatesTest, CountMapsCountsEveryIslandAndNamesWhatTheGameCannotReach) {
    Engine::Scene scene("Templates");
    const Engine::GameObject* island = scene.CreateWithComponent<Tarvik::Map>("Island")->gameObject();
    const Engine::GameObject* plain = scene.CreateGameObject("Plain");
    struct Case {
        std::vector<Entry> Templates;
        int Amount;
        std::vector<std::string> Faults;
    };
    // With Map0 and Map2 the count is 2, so the game would build indices 0 and 1: Map2 is out of
    // reach and Map1 is missing. Spare counts as well, although its path has no index of its own,
    // while Map10 holds a plain object and is neither counted nor reported.
    const std::vector<Case> cases = {
        {{}, 0, {}},
        {{{"Maps/Map0", island}, {"Maps/Map1", island}, {"Maps/Notes", plain}}, 2, {}},
        {{{"Maps/Map0", island}, {"Maps/Map2", island}},
         2,
         {"Maps/Map2.json: Island: carries a Tarvik.Map but the game builds islands only from Maps/Map0 to Maps/Map0",
          "Maps/Map1.json: is missing, so the island count 2 would point past the last island the game can build"}},
        {{{"Maps/Map0", island}, {"Maps/Map0/Spare", island}, {"Maps/Map10", plain}},
         2,
         {"Maps/Map0/Spare.json: Island: carries a Tarvik.Map but the game builds islands only from Maps/Map0 to "
          "Maps/Map0",
          "Maps/Map1.json: is missing, so the island count 2 would point past the last island the game can build"}},
        {{{"Maps/Island", island}},
         1,
         {"Maps/Island.json: Island: carries a Tarvik.Map but the game builds islands only from Maps/Map0 on, which is "
          "missing",
          "Maps/Map0.json: is missing, so the island count 1 would point past the last island the game can build"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Tarvik::MapTemplates::MapCount count = Tarvik::MapTemplates::CountMaps(cases[i].Templates);
        EXPECT_EQ(count.Amount, cases[i].Amount);
        std::vector<std::string> faults;
        for (const auto& fault : count.Faults)
            faults.push_back(fault.ToString());
        // Comparing whole lists fixes the order as well as the wording: unreachable templates come
        // first, then the missing one.
        EXPECT_EQ(faults, cases[i].Faults);
    }
}

} // namespace
