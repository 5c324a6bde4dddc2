/*
 * Pins the money formulas to exact integers. The first test walks levels 0 to 50 and ties the
 * upgrade price to the revenue of the same level. The second collects single calls in a table and
 * compares each with a literal, with the ends of the int range included.
 */
#include "islands/EconomyFormulas.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace Tarvik::EconomyFormulas;

TEST(EconomyFormulasTest, CycleRevenueFollowsTheSinglePrecisionStepsForEveryLevel) {
    // The levels whose float product falls just below the whole hundred, as paid since the first release.
    const std::set<int> oneShort{4, 8, 9, 14, 17, 19, 26, 29, 32, 35, 38, 39};
    for (int level = 0; level <= 50; ++level) {
        // Level 4 expects 100 * 5 - 1 = 499 and therefore an upgrade price of 12 * 499 = 5988, so
        // the missing unit counts twelvefold in the price.
        const int expected = 100 * (level + 1) - (oneShort.contains(level) ? 1 : 0);
        EXPECT_EQ(CycleRevenue(level), expected) << "level " << level;
        EXPECT_EQ(UpgradeCost(level), 12 * expected) << "level " << level;
    }
    EXPECT_EQ(CycleRevenue(4), 499);
    EXPECT_EQ(CycleRevenue(5), 600);
    EXPECT_EQ(UpgradeCost(4), 5988);
    EXPECT_EQ(UpgradeCost(50), 61200);
}

TEST(EconomyFormulasTest, PricesAndThresholdsSaturateInsteadOfWrapping) {
    struct Case {
        int Got;
        int Expected;
    };
    // MapCost(4000) would be 600000 * 4000 = 2400000000, above INT_MAX.
    const Case cases[] = {
        {BuildingCost(0), 51000},
        {BuildingCost(1), 102000},
        {BuildingCost(4), 255000},
        {BuildingCost(INT_MAX), INT_MAX},
        {MapCost(5), 3000000},
        {MapCost(6), 3600000},
        {MapCost(0), 0},
        {MapCost(4000), INT_MAX},
        {SaturatingAdd(INT_MAX - 5, 100), INT_MAX},
        {SaturatingAdd(1000, -1500), -500},
        {SaturatingSubtract(100, 300), -200},
        {SaturatingSubtract(INT_MIN + 1, 10), INT_MIN},
        {SaturatingMultiply(99999, 3), 299997},
        {CycleRevenue(INT_MAX), INT_MAX},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].Got, cases[i].Expected) << "case " << i;
}
