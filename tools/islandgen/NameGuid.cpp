/*
 * Turns a name into a fixed identifier: FromName puts the namespace bytes before the name, hashes
 * both with Sha1, keeps the first 16 of the 20 digest bytes and prints them as hyphenated hex.
 * Nothing random or stored takes part, so the result depends on the namespace and the exact bytes
 * of the name; a change of case gives another identifier.
 */
#include "NameGuid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace NameGuid {
namespace {

// The islands' namespace; changing it would change every saved game's keys.
constexpr std::array<std::uint8_t, 16> IslandNamespace = {0x6f, 0x1c, 0x2a, 0x93, 0x4e, 0x57, 0x4b, 0x0d,
                                                          0x9a, 0x31, 0x5e, 0xc4, 0x88, 0x72, 0x0b, 0xd6};

// bits must lie between 1 and 31, since 0 would shift right by 32, which is undefined for a 32-bit
// value.
std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

std::array<std::uint8_t, 20> Sha1(const std::vector<std::uint8_t>& message) {
    std::uint32_t h[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    std::vector<std::uint8_t> data = message;
    const std::uint64_t bitLength = static_cast<std::uint64_t>(message.size()) * 8u;
    // Padding brings the data to whole 64-byte blocks with the bit length, high byte first, in the
    // last 8. A 19-byte message gets 0x80, 36 zeros and the length, 64 bytes in all; a 56-byte one
    // has no room left and runs to 128.
    data.push_back(0x80);
    while (data.size() % 64 != 56)
        data.push_back(0);
    for (int i = 7; i >= 0; --i)
        data.push_back(static_cast<std::uint8_t>(bitLength >> (i * 8)));
    for (size_t chunk = 0; chunk < data.size(); chunk += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i)
            w[i] = static_cast<std::uint32_t>(data[chunk + size_t(i) * 4]) << 24 |
                   static_cast<std::uint32_t>(data[chunk + size_t(i) * 4 + 1]) << 16 |
                   static_cast<std::uint32_t>(data[chunk + size_t(i) * 4 + 2]) << 8 |
                   static_cast<std::uint32_t>(data[chunk + size_t(i) * 4 + 3]);
        for (int i = 16; i < 80; ++i)
            w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999u;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1u;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDCu;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6u;
            }
            // Worked out before the shift below, because it needs the old values; the shift then
            // starts at e so that none is overwritten before it is passed on.
            const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = RotateLeft(b, 30);
            b = a;
            a = next;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    std::array<std::uint8_t, 20> digest{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            digest[size_t(i) * 4 + size_t(j)] = static_cast<std::uint8_t>(h[i] >> (24 - j * 8));
    return digest;
}

} // namespace

std::string FromName(std::string_view name) {
    std::vector<std::uint8_t> message(IslandNamespace.begin(), IslandNamespace.end());
    message.insert(message.end(), name.begin(), name.end());
    std::array<std::uint8_t, 20> digest = Sha1(message);
    // Version 5 goes in the high half of byte 6, and the next line sets the top two bits of byte 8
    // to the variant 10: 0xA7 becomes 0x57 there, and 0xFF becomes 0xBF.
    digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x50);
    digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < 16; ++i) {
        // Hyphens before these bytes give the usual 8-4-4-4-12 grouping of digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0x0F];
    }
    return text;
}

} // namespace NameGuid
