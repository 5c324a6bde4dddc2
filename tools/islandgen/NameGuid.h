#pragma once
#include <string>
#include <string_view>

/// Identifiers derived from names, so regenerating the islands gives every component the id it had.
namespace NameGuid {

/// The name-based (SHA-1, version 5) UUID of name in the islands' own namespace, as 36 lowercase characters.
std::string FromName(std::string_view name);

} // namespace NameGuid
