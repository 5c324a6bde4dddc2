#include "core/Decimal.h"

#include <cassert>

namespace {

using UInt128 = Decimal::UInt128;

// Only powers up to 10^MaxScale are ever asked for, well inside 128 bits.
constexpr UInt128 Pow10(int exponent) {
    UInt128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

std::string DigitsOf(UInt128 value) {
    if (value == 0) return "0";
    std::string reversed;
    while (value != 0) {
        reversed.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return {reversed.rbegin(), reversed.rend()};
}

// Writes sign * magnitude / 10^scale with all `scale` decimals; zero never gets a sign.
std::string Write(bool negative, UInt128 magnitude, int scale, std::string_view separator) {
    std::string digits = DigitsOf(magnitude);
    const auto places = static_cast<std::size_t>(scale);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string text;
    if (negative && magnitude != 0) text.push_back('-');
    if (places == 0) return text + digits;
    text.append(digits, 0, digits.size() - places);
    text.append(separator);
    text.append(digits, digits.size() - places, places);
    return text;
}

// Compares the magnitudes of two values of any scales. Comparing the whole parts first and then
// the fractional parts at the common scale keeps every product below 10^28, so nothing overflows.
std::weak_ordering CompareMagnitudes(UInt128 left, int leftScale, UInt128 right, int rightScale) {
    const UInt128 leftWhole = left / Pow10(leftScale);
    const UInt128 rightWhole = right / Pow10(rightScale);
    if (leftWhole != rightWhole) return leftWhole < rightWhole ? std::weak_ordering::less : std::weak_ordering::greater;
    const int common = leftScale > rightScale ? leftScale : rightScale;
    const UInt128 leftFraction = (left % Pow10(leftScale)) * Pow10(common - leftScale);
    const UInt128 rightFraction = (right % Pow10(rightScale)) * Pow10(common - rightScale);
    if (leftFraction == rightFraction) return std::weak_ordering::equivalent;
    return leftFraction < rightFraction ? std::weak_ordering::less : std::weak_ordering::greater;
}

} // namespace

Decimal::Decimal(std::int32_t value) : Decimal(static_cast<std::int64_t>(value)) {}

// The magnitude is taken in unsigned arithmetic so that the smallest int64 has no overflow.
Decimal::Decimal(std::int64_t value)
    : Decimal(value < 0, value < 0 ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value), 0) {}

std::optional<Decimal> Decimal::FromParts(bool negative, UInt128 magnitude, int scale) {
    if (magnitude > MaxMagnitude || scale < 0 || scale > MaxScale) return std::nullopt;
    return Decimal(negative, magnitude, scale);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    UInt128 magnitude = 0;
    int scale = 0;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '.') {
            if (sawPoint) return std::nullopt;
            sawPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        sawDigit = true;
        if (sawPoint && ++scale > MaxScale) return std::nullopt;
        // Checking after each digit keeps the product below 10 * MaxMagnitude, far inside 128 bits.
        magnitude = magnitude * 10 + static_cast<UInt128>(c - '0');
        if (magnitude > MaxMagnitude) return std::nullopt;
    }
    if (!sawDigit) return std::nullopt;
    return Decimal(negative, magnitude, scale);
}

Decimal Decimal::Max() {
    return Decimal(false, MaxMagnitude, 0);
}

Decimal Decimal::Min() {
    return Decimal(true, MaxMagnitude, 0);
}

bool Decimal::IsWhole() const {
    return _magnitude % Pow10(_scale) == 0;
}

std::optional<Decimal> Decimal::DividedBy1000() const {
    UInt128 magnitude = _magnitude;
    int scale = _scale;
    // Only a value with more than 25 decimals lacks room for three more; dropping its trailing
    // zeros keeps the result exact where that is possible at all.
    while (scale + 3 > MaxScale && scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    if (scale + 3 > MaxScale) return std::nullopt;
    return Decimal(_negative, magnitude, scale + 3);
}

Decimal Decimal::TruncatedTo(int decimals) const {
    assert(decimals >= 0 && decimals <= MaxScale && "Decimal::TruncatedTo: decimals must be 0..28");
    if (decimals >= _scale) return *this;
    return Decimal(_negative, _magnitude / Pow10(_scale - decimals), decimals);
}

std::string Decimal::ToString(std::string_view separator) const {
    return Write(_negative, _magnitude, _scale, separator);
}

std::string Decimal::ToFixed(int decimals, std::string_view separator) const {
    assert(decimals >= 0 && decimals <= MaxScale && "Decimal::ToFixed: decimals must be 0..28");
    if (decimals >= _scale) {
        // Padding is done on the text: scaling the magnitude up could pass 128 bits.
        std::string text = Write(_negative, _magnitude, _scale, separator);
        if (_scale == 0 && decimals > 0) text.append(separator);
        text.append(static_cast<std::size_t>(decimals - _scale), '0');
        return text;
    }
    const UInt128 divisor = Pow10(_scale - decimals);
    UInt128 rounded = _magnitude / divisor;
    if ((_magnitude % divisor) * 2 >= divisor) ++rounded;
    return Write(_negative, rounded, decimals, separator);
}

std::weak_ordering operator<=>(const Decimal& left, const Decimal& right) {
    if (left._negative != right._negative)
        return left._negative ? std::weak_ordering::less : std::weak_ordering::greater;
    const std::weak_ordering magnitudes =
        CompareMagnitudes(left._magnitude, left._scale, right._magnitude, right._scale);
    return left._negative ? 0 <=> magnitudes : magnitudes;
}
