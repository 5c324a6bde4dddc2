#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The code points of UTF-8 text. Each malformed, overlong or truncated sequence gives one U+FFFD and decoding
/// goes on with the next byte, so bad text never stops a label from showing.
std::u32string DecodeUtf8(std::string_view text);
/// The same into out, which is emptied first and keeps its capacity.
void DecodeUtf8(std::string_view text, std::u32string& out);
/// The UTF-8 form of one code point; surrogates and values past U+10FFFF give U+FFFD.
std::string EncodeUtf8(char32_t codePoint);

} // namespace Engine
