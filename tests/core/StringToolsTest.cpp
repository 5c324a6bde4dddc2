/*
 * Runs StringTools::DividePascalCase over a table of inputs and compares the whole result, spaces
 * included, with the expected text.
 */
#include "core/StringTools.h"

#include <gtest/gtest.h>

namespace {

struct DivideCase {
    const char* Input;
    const char* Output;
};
// Readable case names in the test list.
void PrintTo(const DivideCase& c, std::ostream* os) {
    *os << '"' << c.Input << '"';
}

class StringToolsDivideTest : public ::testing::TestWithParam<DivideCase> {};

TEST_P(StringToolsDivideTest, DividesWords) {
    EXPECT_EQ(StringTools::DividePascalCase(GetParam().Input), GetParam().Output);
}

// A space goes before a capital and before the first digit of a run, so "Level12Up3" gives "Level
// 12 Up 3" while "ABC" gives "A B C". Whitespace already inside stays, which is why "Ice Cream"
// ends up with two spaces; whitespace at the ends is trimmed, so a blank input gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Table, StringToolsDivideTest,
    ::testing::Values(DivideCase{"ResidentialBuilding10", "Residential Building 10"},
                      DivideCase{"IceCreamShop", "Ice Cream Shop"}, DivideCase{"Supermarket1", "Supermarket 1"},
                      DivideCase{"FootballFieldLarge", "Football Field Large"}, DivideCase{"Cinema", "Cinema"},
                      DivideCase{"BasketballCourt", "Basketball Court"}, DivideCase{"2024", "2024"}, DivideCase{"", ""},
                      DivideCase{"Level12Up3", "Level 12 Up 3"}, DivideCase{"House2B", "House 2 B"},
                      DivideCase{"ABC", "A B C"}, DivideCase{"TVShop", "T V Shop"}, DivideCase{"iceCream", "ice Cream"},
                      DivideCase{"Ice Cream", "Ice  Cream"}, DivideCase{"  Ice\tCream  ", "Ice\t Cream"},
                      DivideCase{"Shop_Large", "Shop_ Large"}, DivideCase{"x-1", "x- 1"}, DivideCase{"   ", ""}));

} // namespace
