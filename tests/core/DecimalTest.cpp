/*
 * Pins down an exact decimal value made of a whole-number magnitude, a sign and a scale, the count
 * of digits after the point. Values enter as integers, parsed text or raw parts, and most checks
 * compare the text they give back, so a lost digit, sign or trailing zero shows at once. Tests
 * that need a valid value first go through one parsing helper, while a table covers both accepted
 * and refused text. The largest magnitude and a scale of 28 recur because lining up, dividing and
 * padding are the steps that could overflow there.
 */
#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// EXPECT_TRUE does not stop the test, so a text that fails to parse is reported and zero is
// returned, instead of an empty optional being read.
Decimal Parsed(std::string_view text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

TEST(DecimalTest, ConstructsIntegersExactly) {
    EXPECT_EQ(Decimal(std::int32_t{0}).ToString(), "0");
    EXPECT_EQ(Decimal(std::int32_t{-5000}).ToString(), "-5000");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int32_t>::min()).ToString(), "-2147483648");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int32_t>::max()).ToString(), "2147483647");
    // The magnitude 9223372036854775808 is one more than the largest int64, so it cannot be
    // reached by negating the value as a signed integer.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::max()).ToString(), "9223372036854775807");
    EXPECT_EQ(Decimal::Max().ToString(), "79228162514264337593543950335");
    EXPECT_EQ(Decimal::Min().ToString(), "-79228162514264337593543950335");
}

struct ParseCase {
    const char* Text;
    const char* Written; // nullptr when the text must be refused
    // Digits after the point that the value keeps. It is not read for refused texts, since the
    // test returns before that check.
    int Scale;
};
// Readable case names in the test list.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.Text << '"';
}

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, ParsesAndWritesBack) {
    const ParseCase& c = GetParam();
    const std::optional<Decimal> value = Decimal::Parse(c.Text);
    if (c.Written == nullptr) {
        EXPECT_FALSE(value.has_value());
        return;
    }
    // Must be an ASSERT: the lines below read through the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->ToString(), c.Written);
    EXPECT_EQ(value->Scale(), c.Scale);
}

// Leading zeros go and trailing zeros stay, so "000123" gives "123" but "1.50" keeps scale 2. The
// limits come in pairs: a magnitude ending in 335 is accepted and 336 refused, 28 places are
// accepted and 29 refused.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalParseTest,
    ::testing::Values(ParseCase{"0", "0", 0}, ParseCase{"-0", "0", 0}, ParseCase{"+12", "12", 0},
                      ParseCase{"1.50", "1.50", 2}, ParseCase{"-0.05", "-0.05", 2}, ParseCase{".5", "0.5", 1},
                      ParseCase{"7.", "7", 0}, ParseCase{"000123", "123", 0},
                      ParseCase{"79228162514264337593543950335", "79228162514264337593543950335", 0},
                      ParseCase{"-7.9228162514264337593543950335", "-7.9228162514264337593543950335", 28},
                      ParseCase{"0.0000000000000000000000000001", "0.0000000000000000000000000001", 28},
                      ParseCase{"79228162514264337593543950336", nullptr, 0},
                      ParseCase{"0.00000000000000000000000000001", nullptr, 0}, ParseCase{"", nullptr, 0},
                      ParseCase{"-", nullptr, 0}, ParseCase{".", nullptr, 0}, ParseCase{"1.2.3", nullptr, 0},
                      ParseCase{" 1", nullptr, 0}, ParseCase{"1,5", nullptr, 0}, ParseCase{"1e3", nullptr, 0},
                      ParseCase{"--1", nullptr, 0}));

TEST(DecimalTest, FromPartsChecksRangeAndDropsSignOfZero) {
    // Each call breaks one limit by a single step: the magnitude, then the scale on either side of
    // its range 0 to 28.
    EXPECT_FALSE(Decimal::FromParts(false, Decimal::MaxMagnitude + 1, 0).has_value());
    EXPECT_FALSE(Decimal::FromParts(false, 1, 29).has_value());
    EXPECT_FALSE(Decimal::FromParts(false, 1, -1).has_value());
    const std::optional<Decimal> zero = Decimal::FromParts(true, 0, 3);
    ASSERT_TRUE(zero.has_value());
    EXPECT_FALSE(zero->IsNegative());
    // The sign of zero is dropped but its scale of 3 is kept, so three places are still written.
    EXPECT_EQ(zero->ToString(), "0.000");
}

TEST(DecimalTest, ComparesValuesAcrossScales) {
    EXPECT_EQ(Parsed("1.0"), Parsed("1"));
    EXPECT_EQ(Parsed("-0.00"), Decimal());
    EXPECT_LT(Parsed("999.99"), Parsed("1000"));
    // The two differ only in the last place, far below what a double could tell apart at this
    // size.
    EXPECT_GT(Parsed("1000.0000000000000000000000001"), Parsed("1000"));
    EXPECT_LT(Parsed("-1000"), Parsed("-999.9"));
    EXPECT_LT(Parsed("-0.1"), Decimal());
    EXPECT_LT(Decimal::Min(), Decimal::Max());
    // The fractional parts at scale 28 must not overflow when lined up with a scale-1 value.
    EXPECT_LT(Parsed("7.9228162514264337593543950335"), Parsed("7.93"));
    // The right side has the same digits at scale 1, so it is a tenth of the left. Bringing the
    // left to scale 1 would multiply the largest magnitude by ten, past its range.
    EXPECT_GT(Decimal::Max(), Parsed("7922816251426433759354395033.5"));
}

TEST(DecimalTest, DividesBy1000Exactly) {
    // The division moves the point and leaves the digits alone: 1234567 at scale 0 becomes 1234567
    // at scale 3.
    EXPECT_EQ(Decimal(std::int32_t{1234567}).DividedBy1000()->ToString(), "1234.567");
    EXPECT_EQ(Parsed("-0.5").DividedBy1000()->ToString(), "-0.0005");
    EXPECT_EQ(Decimal::Max().DividedBy1000()->ToString(), "79228162514264337593543950.335");
    // Trailing zeros make room for the three extra places...
    EXPECT_EQ(Parsed("0.1000000000000000000000000000").DividedBy1000()->ToString(), "0.0001000000000000000000000000");
    // ...and without them the quotient cannot be held exactly.
    EXPECT_FALSE(Parsed("0.0000000000000000000000000001").DividedBy1000().has_value());
}

TEST(DecimalTest, TruncatesTowardZero) {
    EXPECT_EQ(Parsed("1234.567").TruncatedTo(1).ToString(), "1234.5");
    // Cutting goes toward zero for negative values too; rounding down would give -1234.6.
    EXPECT_EQ(Parsed("-1234.567").TruncatedTo(1).ToString(), "-1234.5");
    EXPECT_EQ(Parsed("999.9999").TruncatedTo(1).ToString(), "999.9");
    EXPECT_EQ(Parsed("1.05").TruncatedTo(0).ToString(), "1");
    // Asking for more places than the value has adds none, unlike ToFixed, which pads with zeros.
    EXPECT_EQ(Parsed("2.5").TruncatedTo(3).ToString(), "2.5");
    const Decimal cutToZero = Parsed("-0.04").TruncatedTo(1);
    EXPECT_TRUE(cutToZero.IsZero());
    EXPECT_FALSE(cutToZero.IsNegative());
}

TEST(DecimalTest, KnowsWholeValues) {
    // Wholeness depends on the value, not the scale: three places that are all zero still count as
    // whole.
    EXPECT_TRUE(Parsed("1000.000").IsWhole());
    EXPECT_TRUE(Decimal().IsWhole());
    EXPECT_FALSE(Parsed("1000.001").IsWhole());
    EXPECT_FALSE(Parsed("-0.5").IsWhole());
}

TEST(DecimalTest, WritesFixedPlacesRoundingHalfAwayFromZero) {
    // A half moves away from zero on both sides, so 12.35 gives 12.4 and -12.35 gives -12.4. In
    // 999.95 the carry runs through every digit and adds one in front, giving 1000.0.
    EXPECT_EQ(Parsed("12.35").ToFixed(1), "12.4");
    EXPECT_EQ(Parsed("12.349").ToFixed(1), "12.3");
    EXPECT_EQ(Parsed("-12.35").ToFixed(1), "-12.4");
    EXPECT_EQ(Parsed("999.95").ToFixed(1), "1000.0");
    // The sign is dropped when the rounded result is zero, so "-0.0" is not written.
    EXPECT_EQ(Parsed("-0.04").ToFixed(1), "0.0");
    EXPECT_EQ(Parsed("1000.0").ToFixed(0), "1000");
    EXPECT_EQ(Parsed("2.5").ToFixed(0), "3");
    EXPECT_EQ(Decimal(std::int32_t{7}).ToFixed(2), "7.00");
    EXPECT_EQ(Parsed("0.5").ToFixed(3), "0.500");
    // Padding the largest magnitude to many places must not overflow.
    EXPECT_EQ(Decimal::Max().ToFixed(2), "79228162514264337593543950335.00");
}

TEST(DecimalTest, WritesTheGivenSeparator) {
    EXPECT_EQ(Parsed("-1.25").ToString(","), "-1,25");
    // The separator is a string and may be longer than one byte. The literal is split because a
    // hex escape takes every hex digit after it, so a 3 placed directly behind would become part
    // of the escape.
    EXPECT_EQ(Parsed("1.25").ToFixed(1, "\xd9\xab"), "1\xd9\xab"
                                                     "3");
    // The separator stands only before fractional digits; it does not group thousands.
    EXPECT_EQ(Parsed("1234567").ToString(","), "1234567");
}

} // namespace
