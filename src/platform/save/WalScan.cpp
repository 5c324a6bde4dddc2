#include "platform/save/WalScan.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr std::size_t HeaderBytes = 32;
constexpr std::size_t FrameHeaderBytes = 24;
// The low bit of the magic says in which byte order the checksums read the journal's words.
constexpr std::uint32_t Magic = 0x377f0682;
constexpr std::uint32_t SmallestPage = 512;
constexpr std::uint32_t LargestPage = 65536;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

std::uint32_t LittleEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[3]) << 24 | static_cast<std::uint32_t>(bytes[2]) << 16 |
           static_cast<std::uint32_t>(bytes[1]) << 8 | static_cast<std::uint32_t>(bytes[0]);
}

struct Checksum {
    std::uint32_t First = 0;
    std::uint32_t Second = 0;
    bool operator==(const Checksum&) const = default;
};

Checksum Stored(const std::uint8_t* bytes) {
    return {BigEndian(bytes), BigEndian(bytes + 4)};
}

// The journal's running checksum, carried over `bytes` (a multiple of eight long).
Checksum Fold(Checksum sum, const std::uint8_t* bytes, std::size_t count, bool bigEndianWords) {
    const auto word = bigEndianWords ? BigEndian : LittleEndian;
    for (std::size_t at = 0; at + 8 <= count; at += 8) {
        sum.First += word(bytes + at) + sum.Second;
        sum.Second += word(bytes + at + 4) + sum.First;
    }
    return sum;
}

// A frame's checksum covers the first eight bytes of its header and its page, carried on from the frame before.
Checksum FrameSum(Checksum before, const std::uint8_t* frame, std::size_t pageSize, bool bigEndianWords) {
    return Fold(Fold(before, frame, 8, bigEndianWords), frame + FrameHeaderBytes, pageSize, bigEndianWords);
}

} // namespace

WalScan ScanWal(std::span<const std::uint8_t> wal) {
    WalScan scan;
    // SQLite writes the header with the first frame; anything shorter never held a commit.
    if (wal.size() < HeaderBytes) return scan;
    const std::uint8_t* header = wal.data();
    const std::uint32_t magic = BigEndian(header);
    const std::uint32_t pageSize = BigEndian(header + 8);
    const bool bigEndianWords = (magic & 1) != 0;
    const Checksum headerSum = Stored(header + 24);
    scan.HeaderValid = (magic & ~1u) == Magic && pageSize >= SmallestPage && pageSize <= LargestPage &&
                       (pageSize & (pageSize - 1)) == 0 && Fold({}, header, 24, bigEndianWords) == headerSum;
    if (!scan.HeaderValid) {
        // A header cut short before anything followed it is a journal that never began; anything after a bad
        // header is lost to recovery.
        scan.HeaderDamaged = std::any_of(wal.begin() + HeaderBytes, wal.end(), [](std::uint8_t b) { return b != 0; });
        return scan;
    }

    const std::size_t frameBytes = FrameHeaderBytes + pageSize;
    Checksum chain = headerSum;
    Checksum previous = headerSum;
    bool broken = false;
    for (std::size_t offset = HeaderBytes; offset + frameBytes <= wal.size(); offset += frameBytes) {
        const std::uint8_t* frame = wal.data() + offset;
        const bool currentGeneration = std::memcmp(frame + 8, header + 16, 8) == 0;
        const bool commit = BigEndian(frame + 4) != 0;
        const bool hasPage = BigEndian(frame) != 0;
        const Checksum stored = Stored(frame + 16);
        if (!broken) {
            chain = FrameSum(chain, frame, pageSize, bigEndianWords);
            broken = !(currentGeneration && hasPage && chain == stored);
            if (!broken && commit) ++scan.Commits;
        } else if (currentGeneration && commit && hasPage &&
                   FrameSum(previous, frame, pageSize, bigEndianWords) == stored) {
            // Checked against its own predecessor only, a commit frame tells a commit written whole from the
            // header a crash left over a page it never wrote: that one fails, and was never reported as saved.
            ++scan.LostCommits;
        }
        previous = stored;
    }
    return scan;
}

} // namespace Engine
