#include "platform/save/WalScan.h"

#include "SaveTestSupport.h"
#include "WalTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
namespace {
using namespace Testing;

void Write32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
}

// A database file and its journal as SQLite leaves them in the middle of a session.
struct Journal {
    Bytes File;
    Bytes Wal;
};

// The running checksum as the journal format defines it, here to seal a journal in the other byte order.
void Fold(std::uint32_t (&sum)[2], const Bytes& bytes, std::size_t from, std::size_t count) {
    for (std::size_t at = from; at < from + count; at += 8) {
        sum[0] += Read32(bytes, at) + sum[1];
        sum[1] += Read32(bytes, at + 4) + sum[0];
    }
}

// Rewrites a sound journal with the magic and checksums of a big-endian machine.
void SealBigEndian(Bytes& wal) {
    Write32(wal, 0, 0x377f0683);
    std::uint32_t sum[2] = {0, 0};
    Fold(sum, wal, 0, 24);
    Write32(wal, 24, sum[0]);
    Write32(wal, 28, sum[1]);
    const std::size_t frameBytes = WalFrameHeaderBytes + Read32(wal, 8);
    for (std::size_t at = WalHeaderBytes; at + frameBytes <= wal.size(); at += frameBytes) {
        Fold(sum, wal, at, 8);
        Fold(sum, wal, at + WalFrameHeaderBytes, frameBytes - WalFrameHeaderBytes);
        Write32(wal, at + 16, sum[0]);
        Write32(wal, at + 20, sum[1]);
    }
}

class WalScanTest : public testing::Test {
protected:
    // Each commit inserts one row whose value spills onto an overflow page, so every commit spans several frames.
    // With `afterRestart`, the journal is checkpointed after `commits` and restarted by that many more.
    Journal Make(int commits, int afterRestart = 0) {
        const std::string path = _dir.File("made-" + std::to_string(_made++) + ".db");
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        Exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                 "CREATE TABLE t(k INTEGER PRIMARY KEY, v BLOB); PRAGMA wal_checkpoint(TRUNCATE);");
        for (int n = 0; n < commits; ++n)
            Exec(db, "INSERT INTO t(v) VALUES(randomblob(5000))");
        if (afterRestart > 0) Exec(db, "PRAGMA wal_checkpoint");
        for (int n = 0; n < afterRestart; ++n)
            Exec(db, "INSERT INTO t(v) VALUES(randomblob(5000))");
        Journal journal{ReadBytes(path), ReadBytes(path + "-wal")};
        sqlite3_close(db);
        return journal;
    }

    // The rows SQLite itself reads from the file with this journal beside it.
    int RecoveredRows(const Bytes& file, const Bytes& wal) {
        const std::string path = _dir.File("check-" + std::to_string(_made++) + ".db");
        WriteBytes(path, file);
        if (!wal.empty()) WriteBytes(path + "-wal", wal);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* count = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            rows = sqlite3_column_int(count, 0);
        }
        sqlite3_finalize(count);
        sqlite3_close(db);
        return rows;
    }

    Testing::TempDir _dir;
    int _made = 0;
};

TEST_F(WalScanTest, FindsTheCommitsRecoveryKeepsAndTheOnesItDropsUnseen) {
    const Journal plain = Make(5);
    const Journal restarted = Make(5, 2);
    const WalLayout at(plain.Wal);
    ASSERT_EQ(at.CommitFrames.size(), 5u);
    for (int commit = 1; commit <= 5; ++commit)
        ASSERT_LT(at.First(commit), at.Commit(commit)) << "every commit spans several frames";
    ASSERT_EQ(WalLayout(restarted.Wal).CommitFrames.size(), 2u);
    ASSERT_GT(restarted.Wal.size(), WalLayout(restarted.Wal).Commit(2) + at.FrameBytes) << "older frames follow";

    struct Case {
        const char* Name;
        const Journal& Base;
        std::function<void(Bytes&)> Damage;
        bool HeaderDamaged;
        int Commits;
        int LostCommits;
    };
    const Case cases[] = {
        {"a sound journal", plain, [](Bytes&) {}, false, 5, 0},
        {"an empty journal", plain, [](Bytes& wal) { wal.clear(); }, false, 0, 0},
        {"a header cut short", plain, [](Bytes& wal) { wal.resize(20); }, false, 0, 0},
        {"a header never completed, zeros where it and a frame belong", plain,
         [&](Bytes& wal) { wal.assign(WalHeaderBytes + at.FrameBytes, 0); }, false, 0, 0},
        {"a flipped salt in the header", plain, [](Bytes& wal) { wal[17] ^= 0x01; }, true, 0, 0},
        {"a flipped page size in the header", plain, [](Bytes& wal) { wal[10] ^= 0x20; }, true, 0, 0},
        {"a flipped byte in a page of the third commit", plain, [&](Bytes& wal) { FlipPageByte(wal, at.First(3)); },
         false, 2, 3},
        {"a flipped salt in a frame of the third commit", plain, [&](Bytes& wal) { wal[at.First(3) + 9] ^= 0x04; },
         false, 2, 3},
        // The frame after it is checked against the broken sum, so only the commits beyond that one count.
        {"a flipped checksum in the third commit frame", plain, [&](Bytes& wal) { wal[at.Commit(3) + 17] ^= 0x80; },
         false, 2, 2},
        // A crash can leave exactly this: the last commit frame's header written, its page not yet.
        {"the last commit frame's page unlike its checksum", plain,
         [&](Bytes& wal) { FlipPageByte(wal, at.Commit(5)); }, false, 4, 0},
        {"a last transaction cut before its commit frame", plain, [&](Bytes& wal) { wal.resize(at.Commit(5)); }, false,
         4, 0},
        {"a last transaction cut inside its commit frame", plain, [&](Bytes& wal) { wal.resize(at.Commit(5) + 100); },
         false, 4, 0},
        // What a crash leaves when a later session wrote over the start of a transaction that never finished:
        // commit headers beyond the break whose pages were never written.
        {"commit frames beyond a break that do not match their own pages", plain,
         [&](Bytes& wal) {
             FlipPageByte(wal, at.First(4));
             FlipPageByte(wal, at.Commit(4));
             FlipPageByte(wal, at.Commit(5));
         },
         false, 3, 0},
        {"a sound journal with big-endian checksums", plain, [](Bytes& wal) { SealBigEndian(wal); }, false, 5, 0},
        {"big-endian checksums and a flipped byte in the third commit", plain,
         [&](Bytes& wal) {
             SealBigEndian(wal);
             FlipPageByte(wal, at.First(3));
         },
         false, 2, 3},
        {"frames of an older generation after a restart", restarted, [](Bytes&) {}, false, 2, 0},
        {"a flipped byte in the first commit after a restart, older frames behind", restarted,
         [](Bytes& wal) { FlipPageByte(wal, WalLayout(wal).First(1)); }, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Bytes wal = c.Base.Wal;
        c.Damage(wal);
        const WalScan scan = ScanWal(wal);
        EXPECT_EQ(scan.HeaderDamaged, c.HeaderDamaged);
        EXPECT_EQ(scan.Commits, c.Commits);
        EXPECT_EQ(scan.LostCommits, c.LostCommits);
        EXPECT_EQ(scan.Damaged(), c.HeaderDamaged || c.LostCommits > 0);
        // SQLite's own recovery keeps exactly the commits the scan calls sound.
        EXPECT_EQ(RecoveredRows(c.Base.File, wal) - RecoveredRows(c.Base.File, {}), c.Commits);
    }
}

} // namespace
} // namespace Engine
