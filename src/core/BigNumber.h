#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Decimal;

/// Writes amounts of money as the short text shown on screen: at most one decimal, cut (not
/// rounded), followed by a suffix for each division by 1000 ("1.2M"). Main thread only.
namespace BigNumber {
/// Suffix written after i divisions by 1000: none, K, M, B, T, then "aa" .. "az", "ba" .. "bz".
inline constexpr std::array<std::string_view, 57> ScoreNames{
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an",
    "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba", "bb", "bc", "bd", "be", "bf", "bg",
    "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz",
};

/// The short text of `score`, converted exactly; the same text as the decimal form gives.
std::string ToBig(std::int32_t score);
/// The short text of `score`. Below 1000 (and every negative amount) it is written in full;
/// otherwise it is divided by 1000 and cut to one decimal as long as it stays at least 1000,
/// and never past the last suffix. A zero decimal is not written; a fractional amount below
/// 1000 is written with one decimal, rounded half away from zero.
std::string ToBig(const Decimal& score);
/// ToBig with another suffix table (at least one entry, index 0 for no division); the
/// number of divisions never passes its last entry.
std::string ToBig(const Decimal& score, std::span<const std::string_view> suffixes);

/// Text written between the whole part and the decimal, "." until set. Stands in for the
/// device culture's separator; no digit grouping is ever written.
const std::string& DecimalSeparator();
/// Replaces the decimal separator for every later ToBig.
void SetDecimalSeparator(std::string_view separator);
} // namespace BigNumber
