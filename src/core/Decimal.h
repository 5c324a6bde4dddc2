#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An exact decimal number: a sign, an unsigned magnitude of at most 96 bits and a power-of-ten
/// scale from 0 to 28; the value is the magnitude divided by 10 to the scale. Trailing zeros are
/// kept (1.50 has scale 2), so equal values may print differently. Never uses floating point.
class Decimal {
public:
    using UInt128 = unsigned __int128;

    /// Largest number of digits after the decimal point.
    static constexpr int MaxScale = 28;
    /// Largest magnitude, 2^96 - 1 (79,228,162,514,264,337,593,543,950,335).
    static constexpr UInt128 MaxMagnitude = (static_cast<UInt128>(1) << 96) - 1;

    /// Zero with scale 0.
    constexpr Decimal() = default;
    /// Exactly `value`, scale 0.
    explicit Decimal(std::int32_t value);
    /// Exactly `value`, scale 0.
    explicit Decimal(std::int64_t value);

    /// The value sign * magnitude / 10^scale; nullopt when the magnitude passes MaxMagnitude or the
    /// scale is outside 0..MaxScale. A zero magnitude is never negative.
    static std::optional<Decimal> FromParts(bool negative, UInt128 magnitude, int scale);
    /// Parses an optional '+' or '-', then digits with at most one '.' (either side may be empty,
    /// not both). Nothing else is accepted: no blanks, grouping or exponent. Nullopt for bad text,
    /// more than MaxScale decimals or a magnitude beyond MaxMagnitude. The scale is the number of
    /// digits written after the point.
    static std::optional<Decimal> Parse(std::string_view text);
    /// The largest value, MaxMagnitude with scale 0.
    static Decimal Max();
    /// The smallest value, -MaxMagnitude with scale 0.
    static Decimal Min();

    bool IsNegative() const { return _negative; }
    bool IsZero() const { return _magnitude == 0; }
    UInt128 Magnitude() const { return _magnitude; }
    int Scale() const { return _scale; }
    /// True when the value has no fractional part (1.00 counts as whole).
    bool IsWhole() const;

    /// This value divided by 1000, exactly. Nullopt only when the quotient needs more than
    /// MaxScale decimals even after dropping trailing zeros.
    std::optional<Decimal> DividedBy1000() const;
    /// The value cut toward zero to at most `decimals` places (0..MaxScale); a value with fewer
    /// places is returned unchanged.
    Decimal TruncatedTo(int decimals) const;

    /// All digits the scale holds, `separator` before the decimals, '-' before a negative value.
    std::string ToString(std::string_view separator = ".") const;
    /// Exactly `decimals` places (0..MaxScale), rounded half away from zero, padded with zeros.
    /// A value that rounds to zero is written without a sign.
    std::string ToFixed(int decimals, std::string_view separator = ".") const;

    /// Compares values, not representations: 1.0 == 1.
    friend std::weak_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) {
        return (left <=> right) == std::weak_ordering::equivalent;
    }

private:
    constexpr Decimal(bool negative, UInt128 magnitude, int scale)
        : _negative(negative && magnitude != 0), _magnitude(magnitude), _scale(scale) {}

    bool _negative = false;
    UInt128 _magnitude = 0;
    int _scale = 0;
};
