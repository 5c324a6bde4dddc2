#pragma once
#include <string>
#include <string_view>

/// Text helpers for turning identifiers into display text.
namespace StringTools {
/// Puts a blank before every capital ASCII letter (with the lowercase letters after it) and
/// before every run of ASCII digits, then trims white space at both ends:
/// "ResidentialBuilding10" -> "Residential Building 10". Blanks already inside stay, so
/// "Ice Cream" becomes "Ice  Cream".
std::string DividePascalCase(std::string_view input);
} // namespace StringTools
