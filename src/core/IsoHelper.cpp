#include "core/IsoHelper.h"

#include <array>
#include <charconv>

namespace Tarvik {

namespace {

// std::to_chars is locale-independent and, without a precision, writes the shortest text that
// reads back as the same value; the log must not change with the device's locale.
template <typename T> std::string CharsOf(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string IsoHelper::SignedText(long long value) {
    return CharsOf(value);
}

std::string IsoHelper::UnsignedText(unsigned long long value) {
    return CharsOf(value);
}

std::string IsoHelper::FloatText(float value) {
    return CharsOf(value);
}

std::string IsoHelper::DoubleText(double value) {
    return CharsOf(value);
}

} // namespace Tarvik
