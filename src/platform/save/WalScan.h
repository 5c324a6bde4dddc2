#pragma once
#include <cstdint>
#include <span>

namespace Engine {

/// What a read of a SQLite WAL journal found, set against what SQLite's own recovery keeps of it.
/// Recovery stops at the first frame that fails and keeps the commits before it; the other
/// fields tell whether that silently drops commits that were reported as saved.
struct WalScan {
    /// The 32-byte header has a known magic, a page size SQLite accepts and a matching checksum.
    bool HeaderValid = false;
    /// The header is there but unreadable while non-zero bytes follow it, so recovery drops every
    /// commit in the journal.
    bool HeaderDamaged = false;
    /// Commit frames recovery keeps: those of the unbroken checksum chain from the header on.
    int Commits = 0;
    /// Commit frames of the header's generation after the chain broke that were written whole;
    /// recovery drops each of them.
    int LostCommits = 0;

    /// True when recovery would drop a commit the game had been told was saved.
    bool Damaged() const { return HeaderDamaged || LostCommits > 0; }
};

/// Reads the bytes of a WAL journal as SQLite's recovery does. A short or never-completed header,
/// frames of an older generation (other salts) and a last transaction cut short (no whole commit
/// frame after the break) are the normal leftovers of a checkpoint or a crash and count as sound.
WalScan ScanWal(std::span<const std::uint8_t> wal);

} // namespace Engine
