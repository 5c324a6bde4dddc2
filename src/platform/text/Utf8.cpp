/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is not valid.
 * Decoding reads the length from the lead byte, gathers continuation bytes, then checks the
 * result; it takes at least one byte each round, so it ends on any input.
 */
#include "platform/text/Utf8.h"

namespace Engine {

namespace {
constexpr char32_t Replacement = 0xFFFD;

// Continuation bytes have the top bits 10.
bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // No code point takes less than one byte, so this is enough for the whole text.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The least value that needs this length. The bytes C0 80 decode to 0, below 0x80, and so
        // are refused as overlong.
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
            smallest = 0x10000;
        } else {
            // A stray continuation byte or a lead from F8 up; each such byte gives its own
            // replacement.
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // Every continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        int taken = 1;
        while (taken < length && i + static_cast<size_t>(taken) < text.size() &&
               Continuation(static_cast<unsigned char>(text[i + static_cast<size_t>(taken)]))) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(taken)]) & 0x3Fu);
            ++taken;
        }
        // A short sequence swallows only the bytes that belonged to it, so the next character still shows.
        if (taken < length || code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            out.push_back(Replacement);
        else
            out.push_back(code);
        // Moves by the bytes really read, not by the length promised: E2 82 41 gives one
        // replacement and then the letter A.
        i += static_cast<size_t>(taken);
    }
}

std::string EncodeUtf8(char32_t code) {
    // Done before the length is chosen, so the replacement is written as its own three bytes.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = Replacement;
    std::string out;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // The lead byte carries the high bits and a length mark, the next byte the low six: U+00E9
        // becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

} // namespace Engine
