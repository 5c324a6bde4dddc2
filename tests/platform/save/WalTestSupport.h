#pragma once
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Engine::Testing {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t WalHeaderBytes = 32;
inline constexpr std::size_t WalFrameHeaderBytes = 24;

inline Bytes ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The big-endian 32-bit number at `at`, as every field of a WAL journal is stored.
inline std::uint32_t Read32(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

/// Where the frames of each commit lie in a WAL journal, commit 1 being the first of the header's generation.
struct WalLayout {
    std::size_t FrameBytes = 0;
    std::vector<std::size_t> FirstFrames;
    std::vector<std::size_t> CommitFrames;

    explicit WalLayout(const Bytes& wal) {
        FrameBytes = WalFrameHeaderBytes + Read32(wal, 8);
        std::size_t first = WalHeaderBytes;
        for (std::size_t at = WalHeaderBytes; at + FrameBytes <= wal.size(); at += FrameBytes) {
            // Frames of an older generation carry other salts and end the layout.
            if (!std::equal(wal.begin() + 16, wal.begin() + 24, wal.begin() + static_cast<long>(at) + 8)) break;
            if (Read32(wal, at + 4) == 0) continue;
            FirstFrames.push_back(first);
            CommitFrames.push_back(at);
            first = at + FrameBytes;
        }
    }
    /// The offset of the first frame of commit `commit` (from 1).
    std::size_t First(int commit) const { return FirstFrames.at(static_cast<std::size_t>(commit - 1)); }
    /// The offset of the frame that ends commit `commit` (from 1).
    std::size_t Commit(int commit) const { return CommitFrames.at(static_cast<std::size_t>(commit - 1)); }
};

/// Flips one bit inside the page of the frame at `frame`.
inline void FlipPageByte(Bytes& wal, std::size_t frame) {
    wal[frame + WalFrameHeaderBytes + 100] ^= 0x10;
}

} // namespace Engine::Testing
