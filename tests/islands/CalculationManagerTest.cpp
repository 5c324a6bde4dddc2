/*
 * Checks the formulas for prices, revenue and the threshold for moving to another island, and the
 * texts the editor shows for them. The threshold is taken from the island's data in the depot, or
 * from the sites of the island on show when there is no data. Errors are counted as well, since
 * asking again for the same index must not repeat them.
 */
#include "islands/CalculationManager.h"
#include "islands/Building.h"
#include "islands/DepotManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/MapSO.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// Makes island data in which just the number of sites is set.
std::shared_ptr<Tarvik::MapSO> Island(int buildings) {
    auto data = std::make_shared<Tarvik::MapSO>();
    data->BuildingAmount = buildings;
    return data;
}

class CalculationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        GameObject* managers = scene.CreateGameObject("Managers");
        depot = managers->AddComponent<Tarvik::DepotManager>();
        mapManager = managers->AddComponent<Tarvik::MapManager>();
        calculation = managers->AddComponent<Tarvik::CalculationManager>();
        // Index 0 is a normal island, index 1 has data without sites and index 2 is a null entry.
        // Any other index has no entry at all.
        depot->MapSos = {Island(5), Island(0), nullptr};
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    Tarvik::DepotManager* depot = nullptr;
    Tarvik::MapManager* mapManager = nullptr;
    Tarvik::CalculationManager* calculation = nullptr;
};
} // namespace

TEST_F(CalculationManagerTest, TheThresholdCountsTheIslandsSites) {
    // The threshold is 600000 for each site, so five sites make 3000000.
    EXPECT_EQ(calculation->MapCost(0), 3000000);
    EXPECT_TRUE(Log::Captured().empty());
    // Island data without sites would make the move free: out of reach instead, told once.
    EXPECT_EQ(calculation->MapCost(1), 2147483647);
    EXPECT_EQ(calculation->MapCost(1), 2147483647);
    EXPECT_EQ(Log::Count(LogLevel::Error, ".json: Tarvik.MapSO: BuildingAmount 0 differs from the 0 sites of the "
                                          "island; the threshold counts the island's sites"),
              1);
    EXPECT_EQ(calculation->BuildingCost(1), 102000);
    EXPECT_EQ(calculation->CycleRevenue(4), 499);
    EXPECT_EQ(calculation->UpgradeCost(4), 5988);
}

TEST_F(CalculationManagerTest, AnIslandWithoutDataFallsBackToTheSitesOnShowWithOneError) {
    EXPECT_EQ(calculation->MapCost(7), 0) << "no island on show: no sites";
    GameObject* root = scene.CreateGameObject("Map2");
    auto* map = root->AddComponent<Tarvik::Map>();
    for (int i = 0; i < 6; ++i)
        map->Buildings.emplace_back(
            scene.CreateGameObject("Site", root->transform())->AddComponent<Tarvik::Building>());
    // From here on six sites are on show, and an index without data gives 6 * 600000 = 3600000.
    mapManager->CurrentMap = map;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(calculation->MapCost(2), 3600000) << "a null entry";
    EXPECT_EQ(calculation->MapCost(-1), 3600000);
    int errors = 0;
    for (const LogLine& line : Log::Captured())
        errors += line.Level == LogLevel::Error;
    // The three are 7, 2 and -1; index 2 was asked for three times and still counts once.
    EXPECT_EQ(errors, 3) << "one line for each index without data";
}

TEST_F(CalculationManagerTest, ThePreviewsShowTheFormulasAndNothingPastTheCatalogue) {
    // The inputs are set directly, as an inspector would do, and OnValidate turns them into texts.
    // Large amounts are shortened by cutting and not by rounding, so 5988 reads "5.9K".
    calculation->_upgradeCounter = 4;
    calculation->_buildingIndex = 9;
    calculation->_levelCounter = 0;
    calculation->OnValidate();
    EXPECT_EQ(calculation->_CycleRevenue, "499");
    EXPECT_EQ(calculation->_UpgradeCost, "5.9K");
    EXPECT_EQ(calculation->_BuildingCost, "510K");
    EXPECT_EQ(calculation->_MapCost, "3M");
    // Index 10 has no entry in the depot, so the text is left empty instead of falling back to the
    // sites on show.
    calculation->_levelCounter = 10;
    calculation->OnValidate();
    EXPECT_EQ(calculation->_MapCost, "");
    EXPECT_TRUE(Log::Captured().empty()) << "the editor preview never logs";
}
