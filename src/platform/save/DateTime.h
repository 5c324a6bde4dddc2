#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A local calendar date and time from 0001-01-01T00:00:00 to 9999-12-31T23:59:59.999999,
/// kept as microseconds since 0001-01-01T00:00:00 on the local wall clock (no time zone, no
/// daylight-saving flag: a difference across a clock change is off by that change).
/// Default-constructed it is 0001-01-01T00:00:00.
class DateTime {
public:
    constexpr DateTime() = default;

    /// The local wall-clock time now, to the microsecond.
    static DateTime Now();
    /// Replaces the clock Now reads (tests set the local date and time with it); an empty function restores the
    /// system's clock.
    static void SetClock(std::function<DateTime()> clock);
    /// Builds a date from calendar parts (month 1-12, day 1-31, hour 0-23); the parts must form
    /// a real date in years 1-9999 (asserted). Use Parse or IsValidDate for untrusted input.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int microsecond = 0);
    /// True when the parts name a real date and time in years 1-9999.
    static bool IsValidDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int microsecond = 0);
    /// Reads "YYYY-MM-DDTHH:MM:SS" with an optional ".f" to ".ffffff" fraction; a space may stand
    /// for the 'T'. Returns nullopt for anything else or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Rebuilds a date from Microseconds(); nullopt when the count is outside years 1-9999.
    static std::optional<DateTime> FromMicroseconds(std::int64_t microseconds);

    /// Microseconds since 0001-01-01T00:00:00 local; this is what the save store keeps.
    constexpr std::int64_t Microseconds() const { return _microseconds; }
    /// "YYYY-MM-DDTHH:MM:SS"; the fraction of the second is dropped.
    std::string ToString() const;

    /// 1-9999.
    int Year() const;
    /// 1-12.
    int Month() const;
    /// 1-31.
    int Day() const;
    /// 0-23.
    int Hour() const;
    /// 0-59.
    int Minute() const;
    /// 0-59.
    int Second() const;
    /// 0-999999, the part ToString drops.
    int Microsecond() const;

    /// Signed wall-clock time from `other` to this (positive when this is later).
    std::chrono::microseconds operator-(const DateTime& other) const {
        return std::chrono::microseconds(_microseconds - other._microseconds);
    }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t microseconds) : _microseconds(microseconds) {}

    std::int64_t _microseconds = 0;
};

} // namespace Engine
