/*
 * Holds a date and time as one count of microseconds since the start of year 1, without a time
 * zone, and converts it to and from calendar fields and text. FromParts and Split are each other's
 * inverse. Parse and FromMicroseconds check their input and return nothing when it is out of
 * range, while FromParts expects fields that are already valid. Now reads the clock given to
 * SetClock, or else the system's local time.
 */
#include "platform/save/DateTime.h"

#include <cassert>
#include <cstdio>
#include <ctime>
#include <utility>

namespace Engine {
namespace {
using namespace std::chrono;

constexpr std::int64_t MicrosPerSecond = 1'000'000;
constexpr std::int64_t MicrosPerDay = 86'400 * MicrosPerSecond;

// Day numbers count from 0001-01-01 so that every valid date is a non-negative count.
constexpr std::int64_t FirstDay = local_days(year(1) / January / 1).time_since_epoch().count();
// The first microsecond of year 10000, an exclusive limit. It is about 3.2e17, well within 64
// bits.
constexpr std::int64_t EndMicros =
    (local_days(year(10000) / January / 1).time_since_epoch().count() - FirstDay) * MicrosPerDay;

struct CalendarFields {
    int Year, Month, Day, Hour, Minute, Second, Microsecond;
};

// Needs a non-negative count, because division and remainder round toward zero. For example,
// 90,061,000,001 is one day plus 3,661,000,001 microseconds, which gives 0001-01-02 01:01:01 and 1
// microsecond.
CalendarFields Split(std::int64_t micros) {
    const std::int64_t dayNumber = micros / MicrosPerDay;
    std::int64_t rest = micros % MicrosPerDay;
    const year_month_day date{local_days(days(dayNumber + FirstDay))};
    CalendarFields parts{};
    parts.Year = static_cast<int>(date.year());
    parts.Month = static_cast<int>(static_cast<unsigned>(date.month()));
    parts.Day = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.Hour = static_cast<int>(rest / (3600 * MicrosPerSecond));
    rest %= 3600 * MicrosPerSecond;
    parts.Minute = static_cast<int>(rest / (60 * MicrosPerSecond));
    rest %= 60 * MicrosPerSecond;
    parts.Second = static_cast<int>(rest / MicrosPerSecond);
    parts.Microsecond = static_cast<int>(rest % MicrosPerSecond);
    return parts;
}

// Reads exactly `count` decimal digits at `pos`, advancing it; -1 when they are not all digits.
int Digits(std::string_view text, size_t& pos, size_t count) {
    // A failed read leaves pos where it was, and -1 cannot be mistaken for a value because digits
    // alone never give a negative number.
    if (pos + count > text.size()) return -1;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// Moves past the character only when it matches.
bool Expect(std::string_view text, size_t& pos, char wanted) {
    if (pos >= text.size() || text[pos] != wanted) return false;
    ++pos;
    return true;
}
} // namespace

bool DateTime::IsValidDate(int yearValue, int month, int day, int hour, int minute, int second, int microsecond) {
    // The ranges come first because chrono's month and day types do not reliably hold numbers far
    // out of range. The final ok() then checks the length of the month: 2024-02-29 passes and
    // 2023-02-29 does not.
    if (yearValue < 1 || yearValue > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    if (microsecond < 0 || microsecond >= MicrosPerSecond) return false;
    const year_month_day date{year(yearValue), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    return date.ok();
}

DateTime DateTime::FromParts(int yearValue, int month, int day, int hour, int minute, int second, int microsecond) {
    // The assert disappears in builds with NDEBUG, so callers must have valid fields beforehand,
    // as Parse ensures with IsValidDate.
    assert(IsValidDate(yearValue, month, day, hour, minute, second, microsecond) &&
           "DateTime::FromParts needs a real date in years 1-9999; use Parse for untrusted input");
    const year_month_day date{year(yearValue), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    const std::int64_t dayNumber = local_days(date).time_since_epoch().count() - FirstDay;
    const std::int64_t seconds = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
    return DateTime(dayNumber * MicrosPerDay + seconds * MicrosPerSecond + microsecond);
}

// Keeps every accepted count within years 1 to 9999, the range Split and the four-digit year in
// ToString rely on.
std::optional<DateTime> DateTime::FromMicroseconds(std::int64_t microseconds) {
    if (microseconds < 0 || microseconds >= EndMicros) return std::nullopt;
    return DateTime(microseconds);
}

namespace {
// A static inside the function is built on first use, so SetClock works even from another file's
// static initialiser.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}
} // namespace

// An empty function brings back the system clock, since Now tests for one before calling it.
void DateTime::SetClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

DateTime DateTime::Now() {
    if (const auto& clock = Clock()) return clock();
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::int64_t fraction = duration_cast<microseconds>(now - system_clock::from_time_t(seconds)).count();
    // to_time_t may round rather than truncate, which would leave a negative fraction.
    std::time_t whole = seconds;
    if (fraction < 0) {
        // Borrows a second: a fraction of -300,000 becomes 700,000 and the whole seconds drop by
        // one, so the moment is unchanged.
        fraction += MicrosPerSecond;
        --whole;
    }
    std::tm local{};
    // Converts to the machine's local time zone, writing into our own tm rather than a shared one.
    localtime_r(&whole, &local);
    // A leap second shows as :60; fold it into :59 rather than fail.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second,
                     static_cast<int>(fraction));
}

// Accepts exactly YYYY-MM-DD, then T or a space, then HH:MM:SS and an optional fraction of one to
// six digits. Digits and Expect advance pos through the text, and the first mismatch ends the
// parse.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    const int yearValue = Digits(text, pos, 4);
    if (yearValue < 0 || !Expect(text, pos, '-')) return std::nullopt;
    const int month = Digits(text, pos, 2);
    if (month < 0 || !Expect(text, pos, '-')) return std::nullopt;
    const int day = Digits(text, pos, 2);
    if (day < 0 || pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    const int hour = Digits(text, pos, 2);
    if (hour < 0 || !Expect(text, pos, ':')) return std::nullopt;
    const int minute = Digits(text, pos, 2);
    if (minute < 0 || !Expect(text, pos, ':')) return std::nullopt;
    const int second = Digits(text, pos, 2);
    if (second < 0) return std::nullopt;
    int microsecond = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && digits < 6 && text[pos] >= '0' && text[pos] <= '9') {
            microsecond = microsecond * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Pads the fraction to microseconds: ".5" reads as 5 and becomes 500,000.
        for (; digits < 6; ++digits)
            microsecond *= 10;
    }
    // Anything left over is refused, including a seventh fraction digit or a zone suffix such as
    // Z.
    if (pos != text.size()) return std::nullopt;
    if (!IsValidDate(yearValue, month, day, hour, minute, second, microsecond)) return std::nullopt;
    return FromParts(yearValue, month, day, hour, minute, second, microsecond);
}

// Leaves out the microseconds, so parsing the result gives the same moment cut to the whole
// second.
std::string DateTime::ToString() const {
    const CalendarFields parts = Split(_microseconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", parts.Year, parts.Month, parts.Day,
                  parts.Hour, parts.Minute, parts.Second);
    return buffer;
}

// Each of these getters splits the full count again; code that needs several fields at once can
// call Split a single time, as ToString does.
int DateTime::Year() const {
    return Split(_microseconds).Year;
}
int DateTime::Month() const {
    return Split(_microseconds).Month;
}
int DateTime::Day() const {
    return Split(_microseconds).Day;
}
int DateTime::Hour() const {
    return Split(_microseconds).Hour;
}
int DateTime::Minute() const {
    return Split(_microseconds).Minute;
}
int DateTime::Second() const {
    return Split(_microseconds).Second;
}
int DateTime::Microsecond() const {
    return Split(_microseconds).Microsecond;
}

} // namespace Engine
