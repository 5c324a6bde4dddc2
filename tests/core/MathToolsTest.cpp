/*
 * Checks adding one and clamping an integer in place, the latter through a table that covers both
 * bounds, values on either side and crossed bounds.
 */
#include "core/MathTools.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MathToolsTest, PlusOneAddsOne) {
    EXPECT_EQ(MathTools::PlusOne(0), 1);
    EXPECT_EQ(MathTools::PlusOne(-1), 0);
    // One below the maximum is the largest input whose result still fits an int.
    EXPECT_EQ(MathTools::PlusOne(std::numeric_limits<int>::max() - 1), std::numeric_limits<int>::max());
}

struct ClampCase {
    int Value;
    int Min;
    int Max;
    int Result;
};
// Readable case names in the test list.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.Value << " in " << c.Min << ".." << c.Max;
}

class MathToolsClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(MathToolsClampTest, Clamps) {
    // Clamp writes its result into the argument, and the parameter is const, so a local copy is
    // needed.
    int value = GetParam().Value;
    MathTools::Clamp(value, GetParam().Min, GetParam().Max);
    EXPECT_EQ(value, GetParam().Result);
}

// With crossed bounds 5..1, 3 is below 5 and becomes 5, while 7 passes the lower check and is cut
// to 1.
INSTANTIATE_TEST_SUITE_P(Table, MathToolsClampTest,
                         ::testing::Values(ClampCase{5, 0, 10, 5}, ClampCase{-3, 0, 10, 0}, ClampCase{0, 0, 10, 0},
                                           ClampCase{10, 0, 10, 10}, ClampCase{42, 0, 10, 10},
                                           // The lower bound is checked first when the bounds cross.
                                           ClampCase{3, 5, 1, 5}, ClampCase{7, 5, 1, 1}));

} // namespace
