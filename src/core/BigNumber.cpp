#include "core/BigNumber.h"

#include "core/Decimal.h"

#include <cassert>

namespace {

// A function-local value, so a ToBig during another file's static initialisation still finds it.
std::string& Separator() {
    static std::string separator = ".";
    return separator;
}

} // namespace

std::string BigNumber::ToBig(std::int32_t score) {
    return ToBig(Decimal(score));
}

std::string BigNumber::ToBig(const Decimal& score) {
    return ToBig(score, ScoreNames);
}

std::string BigNumber::ToBig(const Decimal& score, std::span<const std::string_view> suffixes) {
    assert(!suffixes.empty() && "BigNumber::ToBig: the suffix table needs at least the empty entry");
    const Decimal thousand(std::int32_t{1000});
    Decimal value = score;
    std::size_t divisions = 0;
    // The loop only runs on values of at least 1000, so cutting toward zero is the same as the
    // floor the formatter is meant to take. Every such value has at most 25 decimals, which
    // leaves room for the exact division.
    while (divisions + 1 < suffixes.size() && value >= thousand) {
        const std::optional<Decimal> divided = value.DividedBy1000();
        assert(divided && "BigNumber::ToBig: a value of at least 1000 always divides exactly");
        value = divided->TruncatedTo(1);
        ++divisions;
    }
    std::string text = value.ToFixed(value.IsWhole() ? 0 : 1, Separator());
    text.append(suffixes[divisions]);
    return text;
}

const std::string& BigNumber::DecimalSeparator() {
    return Separator();
}

void BigNumber::SetDecimalSeparator(std::string_view separator) {
    Separator() = std::string(separator);
}
