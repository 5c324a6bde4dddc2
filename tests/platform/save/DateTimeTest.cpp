/*
 * Checks a calendar date and time with microsecond precision, covering years 1 to 9999. Values are
 * built from calendar fields, sent through text and through a microsecond count, and must come
 * back equal; bad text and counts outside the range must give an empty result instead. Differences
 * are checked against leap-year rules worked out by hand. Now reads a replaceable clock shared by
 * the whole process, so a test that sets it has to put the default back before it ends.
 */
#include "platform/save/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Engine {
namespace {
using namespace std::chrono_literals;

TEST(DateTimeTest, CalendarFieldsSurviveToStringAndParseAcrossTheWholeRange) {
    struct Case {
        int Y, Mo, D, H, Mi, S;
        const char* Text;
    };
    // Holds both ends of the range, the seconds on either side of the 1970 epoch, where a count
    // from that date would change sign, and 29 February 2000, a leap day because 2000 divides by
    // 400.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, "0001-01-01T00:00:00"},         {1969, 7, 20, 20, 17, 40, "1969-07-20T20:17:40"},
        {1969, 12, 31, 23, 59, 59, "1969-12-31T23:59:59"}, {1970, 1, 1, 0, 0, 0, "1970-01-01T00:00:00"},
        {2000, 2, 29, 12, 0, 0, "2000-02-29T12:00:00"},    {2026, 12, 27, 12, 1, 2, "2026-12-27T12:01:02"},
        {9999, 12, 31, 23, 59, 59, "9999-12-31T23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const DateTime date = DateTime::FromParts(c.Y, c.Mo, c.D, c.H, c.Mi, c.S);
        EXPECT_EQ(date.ToString(), c.Text);
        EXPECT_EQ(date.Year(), c.Y);
        EXPECT_EQ(date.Month(), c.Mo);
        EXPECT_EQ(date.Day(), c.D);
        EXPECT_EQ(date.Hour(), c.H);
        EXPECT_EQ(date.Minute(), c.Mi);
        EXPECT_EQ(date.Second(), c.S);
        EXPECT_EQ(DateTime::Parse(c.Text), date);
        EXPECT_EQ(DateTime::FromMicroseconds(date.Microseconds()), date);
    }
}

TEST(DateTimeTest, TestsCanSetTheClockNowReads) {
    const DateTime fixed = DateTime::FromParts(2031, 2, 3, 4, 5, 6);
    // The lambda refers to the local variable, so the clock must be reset before this test
    // returns. The check in between is an EXPECT, which lets the reset run even when it fails.
    DateTime::SetClock([&] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    // An empty function brings back the default clock.
    DateTime::SetClock({});
    EXPECT_NE(DateTime::Now(), fixed);
}

TEST(DateTimeTest, ParseRejectsMalformedTextAndDatesThatDoNotExist) {
    // The first entries break the shape of the text: missing parts, one-digit fields, trailing or
    // leading characters, and a fraction of no digits or of seven. The later ones have the right
    // shape but name no real moment. 1900 divides by 100 but not by 400, so it has no 29 February,
    // and second 60 is refused, so leap seconds cannot be written.
    const char* bad[] = {"",
                         "garbage",
                         "2024-01-01",
                         "2024-01-01T10:00",
                         "2024-1-01T10:00:00",
                         "2024-01-01X10:00:00",
                         "2024-01-01T10:00:00Z",
                         "2024-01-01T10:00:00.",
                         "2024-01-01T10:00:00.1234567",
                         " 2024-01-01T10:00:00",
                         "0000-12-31T23:59:59",
                         "2023-02-29T00:00:00",
                         "1900-02-29T00:00:00",
                         "2024-04-31T00:00:00",
                         "2024-13-01T00:00:00",
                         "2024-01-01T24:00:00",
                         "2024-01-01T23:60:00",
                         "2024-01-01T23:59:60"};
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

TEST(DateTimeTest, ParseReadsFractionsAndASpaceSeparator) {
    EXPECT_EQ(DateTime::Parse("2024-03-05 06:07:08"), DateTime::FromParts(2024, 3, 5, 6, 7, 8));
    // Fraction digits count from the left, as if padded with zeros to six: .5 is 500000
    // microseconds, while .000042 is 42.
    EXPECT_EQ(DateTime::Parse("2024-03-05T06:07:08.5"), DateTime::FromParts(2024, 3, 5, 6, 7, 8, 500000));
    EXPECT_EQ(DateTime::Parse("2024-03-05T06:07:08.000042"), DateTime::FromParts(2024, 3, 5, 6, 7, 8, 42));
    // ToString drops the fraction, so text does not carry a value with microseconds back
    // unchanged.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 5, 6, 7, 8, 42).ToString(), "2024-03-05T06:07:08");
}

TEST(DateTimeTest, FromMicrosecondsRejectsCountsOutsideTheRange) {
    EXPECT_FALSE(DateTime::FromMicroseconds(-1).has_value());
    // The last microsecond of year 9999 is the largest accepted count; one more would be the year
    // 10000.
    const DateTime last = DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999999);
    EXPECT_TRUE(DateTime::FromMicroseconds(last.Microseconds()).has_value());
    EXPECT_FALSE(DateTime::FromMicroseconds(last.Microseconds() + 1).has_value());
}

TEST(DateTimeTest, DifferencesAndOrderFollowTheCalendar) {
    const DateTime before = DateTime::FromParts(1969, 12, 31, 23, 0, 0);
    const DateTime after = DateTime::FromParts(1970, 1, 1, 1, 30, 0);
    // One hour up to midnight and an hour and a half after it, across the 1970 epoch.
    EXPECT_EQ(after - before, 2h + 30min);
    EXPECT_EQ(before - after, -(2h + 30min));
    EXPECT_LT(before, after);
    EXPECT_GT(after, before);
    EXPECT_NE(before, after);
    // Leap days count: 2024 has 366 days, 2100 does not.
    EXPECT_EQ(DateTime::FromParts(2025, 1, 1) - DateTime::FromParts(2024, 1, 1), 366 * 24h);
    EXPECT_EQ(DateTime::FromParts(2101, 1, 1) - DateTime::FromParts(2100, 1, 1), 365 * 24h);
    const auto span = DateTime::FromParts(9999, 1, 1) - DateTime::FromParts(1, 1, 1);
    // From year 1 to year 9999 is 9998 years of 365 days, or 3649270, plus 2499 - 99 + 24 = 2424
    // leap days, which makes 3651694. A 64-bit count of nanoseconds could not hold this span.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(span).count(), 3651694LL * 24);
}

TEST(DateTimeTest, NowMatchesTheLocalWallClock) {
    const DateTime now = DateTime::Now();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    const DateTime expected = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                  local.tm_min, local.tm_sec);
    // The clock is read twice, and time() gives whole seconds while Now may carry a fraction, so
    // the gap can fall on either side of zero.
    const auto gap = expected - now;
    EXPECT_LT(gap, 2s);
    EXPECT_GT(gap, -2s);
}

} // namespace
} // namespace Engine
