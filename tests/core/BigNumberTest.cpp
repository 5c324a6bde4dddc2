/*
 * Checks the short text that BigNumber::ToBig writes for amounts, such as 12345 as 12.3K. Fixed
 * tables cover the edges for integers and decimals, and a separate integer calculation,
 * ReferenceToBig, is compared with ToBig over a wide spread of values. The remaining tests pass
 * shorter suffix tables or change the decimal separator, which is shared state and has to be put
 * back afterwards.
 */
#include "core/BigNumber.h"

#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

// A text that does not parse fails the test but still yields a default Decimal, so the caller can
// run on.
Decimal Parsed(std::string_view text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

TEST(BigNumberTest, SuffixTableHas57DistinctEntriesInOrder) {
    // The index is the number of divisions by 1000. Five short entries come first, then 26 from aa
    // to az at 5 to 30 and 26 from ba to bz at 31 to 56, which makes 57.
    const auto& names = BigNumber::ScoreNames;
    ASSERT_EQ(names.size(), 57u);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "K");
    EXPECT_EQ(names[2], "M");
    EXPECT_EQ(names[3], "B");
    EXPECT_EQ(names[4], "T");
    EXPECT_EQ(names[5], "aa");
    EXPECT_EQ(names[9], "ae");
    EXPECT_EQ(names[30], "az");
    EXPECT_EQ(names[31], "ba");
    EXPECT_EQ(names[56], "bz");
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 57u);
}

struct IntCase {
    std::int32_t Score;
    const char* Text;
};
// Readable case names in the test list.
void PrintTo(const IntCase& c, std::ostream* os) {
    *os << c.Score;
}

class BigNumberIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(BigNumberIntTest, WritesShortText) {
    EXPECT_EQ(BigNumber::ToBig(GetParam().Score), GetParam().Text);
    // The integer and Decimal overloads must give the same text for each row.
    EXPECT_EQ(BigNumber::ToBig(Decimal(GetParam().Score)), GetParam().Text);
}

// Digits past the first decimal are cut, not rounded, so 1999 gives 1.9K, and a zero decimal is
// dropped, so 1050 gives 1K. Negative values are written in full, down to the smallest integer,
// which has no positive counterpart in 32 bits.
INSTANTIATE_TEST_SUITE_P(Table, BigNumberIntTest,
                         ::testing::Values(IntCase{0, "0"}, IntCase{999, "999"}, IntCase{1000, "1K"},
                                           IntCase{1050, "1K"}, IntCase{1100, "1.1K"}, IntCase{1999, "1.9K"},
                                           IntCase{12345, "12.3K"}, IntCase{51000, "51K"}, IntCase{999999, "999.9K"},
                                           IntCase{1000000, "1M"}, IntCase{1000050, "1M"}, IntCase{1234567, "1.2M"},
                                           IntCase{999999999, "999.9M"}, IntCase{1000000000, "1B"},
                                           IntCase{std::numeric_limits<std::int32_t>::max(), "2.1B"}, IntCase{-1, "-1"},
                                           IntCase{-5000, "-5000"}, IntCase{-1234567, "-1234567"},
                                           IntCase{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

struct DecimalCase {
    const char* Score;
    const char* Text;
};
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << '"' << c.Score << '"';
}

class BigNumberDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(BigNumberDecimalTest, WritesShortText) {
    // The scores are parsed from text because many exceed the integer range or have a fraction.
    EXPECT_EQ(BigNumber::ToBig(Parsed(GetParam().Score)), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Table, BigNumberDecimalTest,
                         ::testing::Values(DecimalCase{"1000000000000", "1T"}, DecimalCase{"1000000000000000", "1aa"},
                                           DecimalCase{"1234000000000000000000", "1.2ac"},
                                           DecimalCase{"999999999999999999999999999", "999.9ad"},
                                           DecimalCase{"79228162514264337593543950335", "79.2ae"},
                                           // Fractions below 1000 keep one decimal, rounded as the fixed format does.
                                           DecimalCase{"12.35", "12.4"}, DecimalCase{"-12.35", "-12.4"},
                                           DecimalCase{"0.5", "0.5"}, DecimalCase{"999.95", "1000.0"},
                                           DecimalCase{"999.0", "999"}, DecimalCase{"-0.04", "0.0"},
                                           // At 1000 and above the cut happens before any rounding.
                                           DecimalCase{"1000.0", "1K"}, DecimalCase{"1099.99", "1K"},
                                           DecimalCase{"1999.999", "1.9K"}, DecimalCase{"999999.999", "999.9K"},
                                           DecimalCase{"1000.0000000000000000000000001", "1K"}));

// The game's amounts fit in 64-bit tenths; an independent count of tenths checks the decimal path.
std::string ReferenceToBig(std::int32_t score) {
    // Four entries are enough, since the largest 32-bit value needs three divisions and ends as
    // 2.1B.
    static constexpr std::array<const char*, 4> suffixes{"", "K", "M", "B"};
    if (score < 1000) return std::to_string(score);
    // Widened before multiplying, because 2147483647 * 10 does not fit in 32 bits.
    std::int64_t tenths = static_cast<std::int64_t>(score) * 10;
    std::size_t divisions = 0;
    // 10000 tenths are 1000 units, the point where a suffix is due. For 1234567 the tenths go
    // 12345670, 12345, 12, giving 1.2M; 999999 stops at 9999 after one division, giving 999.9K.
    // Integer division does the cutting.
    while (tenths >= 10000) {
        tenths /= 1000;
        ++divisions;
    }
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text + suffixes[divisions];
}

TEST(BigNumberTest, AgreesWithTenthsCountAcrossTheIntRange) {
    // A prime stride touches every digit pattern without walking all four billion values.
    for (std::int64_t score = std::numeric_limits<std::int32_t>::min();
         score <= std::numeric_limits<std::int32_t>::max(); score += 1'000'003) {
        // The counter is 64-bit so that the last step can pass the 32-bit maximum without
        // overflow; values inside the loop fit the cast.
        const auto value = static_cast<std::int32_t>(score);
        ASSERT_EQ(BigNumber::ToBig(value), ReferenceToBig(value)) << value;
    }
    // A denser walk over small scores, including the changes to K at 1000 and to M at 1000000.
    for (std::int32_t score = 0; score < 3'000'000; score += 7) {
        ASSERT_EQ(BigNumber::ToBig(score), ReferenceToBig(score)) << score;
    }
}

TEST(BigNumberTest, NeverPassesTheLastSuffix) {
    static constexpr std::array<std::string_view, 3> shortTable{"", "K", "M"};
    EXPECT_EQ(BigNumber::ToBig(Parsed("999999"), shortTable), "999.9K");
    EXPECT_EQ(BigNumber::ToBig(Parsed("1234567"), shortTable), "1.2M");
    // Division stops at the last entry even though the number is still 1000 or more, so the
    // leading part grows instead of the index running off the table.
    EXPECT_EQ(BigNumber::ToBig(Parsed("1234567890"), shortTable), "1234.5M");
    EXPECT_EQ(BigNumber::ToBig(Decimal::Max(), shortTable), "79228162514264337593543.9M");
    // With a single entry no division is possible, and the whole number comes out unchanged.
    static constexpr std::array<std::string_view, 1> noSuffix{""};
    EXPECT_EQ(BigNumber::ToBig(Parsed("1234567"), noSuffix), "1234567");
}

class BigNumberSeparatorTest : public ::testing::Test {
protected:
    // The separator outlives a test, so it is reset here even when a check fails; otherwise later
    // tests would see the comma.
    void TearDown() override { BigNumber::SetDecimalSeparator("."); }
};

TEST_F(BigNumberSeparatorTest, UsesTheSetSeparator) {
    EXPECT_EQ(BigNumber::DecimalSeparator(), ".");
    BigNumber::SetDecimalSeparator(",");
    EXPECT_EQ(BigNumber::ToBig(1100), "1,1K");
    EXPECT_EQ(BigNumber::ToBig(1000), "1K");
    EXPECT_EQ(BigNumber::ToBig(-5000), "-5000");
    // The comma also applies below 1000, where the decimal is rounded instead of cut.
    EXPECT_EQ(BigNumber::ToBig(Parsed("12.35")), "12,4");
}

} // namespace
