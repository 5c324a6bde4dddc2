/*
 * Tests a save store that keeps its values in an SQLite file, using real files, a second
 * connection, forked processes and damaged bytes. Saves and deletes change memory first, and
 * Commit writes the pending changes in one transaction, so a crash or failed commit must leave the
 * last whole commit readable. Open reports a failure through its out-parameters, while
 * OpenOrRecover still returns a store: it moves an unreadable file aside, copies a damaged journal
 * and its file aside, or falls back to memory. An open store holds its file, so the tests release
 * one before opening the next.
 */
#include "platform/save/SqliteSaveStore.h"

#include "SaveTestSupport.h"
#include "WalTestSupport.h"
#include "platform/save/MemorySaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {
namespace fs = std::filesystem;
using Testing::LogHas;

class SqliteSaveStoreTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }

    // Returns null after a failed open, with the reason in the test output. The EXPECT does not
    // stop the caller, so a test that goes on to use the store checks the pointer itself.
    std::unique_ptr<SqliteSaveStore> OpenOk() {
        std::string error;
        auto store = SqliteSaveStore::Open(_path, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    // Runs SQL on the file with a plain connection, as another program would.
    void RawExec(const std::string& sql) {
        sqlite3* db = nullptr;
        // sqlite3_open creates a missing file but not a missing folder, so callers that start from
        // nothing create the folder first.
        ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        // SQLite sets the message only on an error, so it may be null here; streaming a null char
        // pointer is undefined, hence the guard.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // Lists what recovery set aside next to the save. Sorting puts a file before its own journal,
    // because a name sorts ahead of the same name with a suffix; the tests rely on this when they
    // take the first entry as the database.
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(fs::path(_path).parent_path())) {
            if (entry.path().filename().string().find(".broken-") != std::string::npos) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    Testing::TempDir _dir;
    // Initialised from _dir, so it must be declared after it. The nested folders do not exist yet,
    // so opening the store has to create them.
    std::string _path = _dir.File("nested/folder/save.db");
};

TEST_F(SqliteSaveStoreTest, EveryTypeSurvivesCommitCloseAndReopen) {
    const DateTime moonLanding = DateTime::FromParts(1969, 7, 20, 20, 17, 40);
    const DateTime first = DateTime::FromParts(1, 1, 1, 0, 0, 0);
    // The 999999 microseconds show that the fraction is stored too, not just the whole seconds
    // that ToString gives.
    const DateTime last = DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999999);
    const DateTime now = DateTime::Now();
    {
        auto store = OpenOk();
        ASSERT_NE(store, nullptr);
        store->SaveInt("gold", 123456789);
        store->SaveInt("debt", -2147483647 - 1);
        store->SaveBool("muted", true);
        store->SaveBool("tutorial", false);
        store->SaveDateTime("landing", moonLanding);
        store->SaveDateTime("first", first);
        store->SaveDateTime("last", last);
        store->SaveDateTime("now", now);
        store->SaveInt("gone", 1);
        ASSERT_TRUE(store->Commit());
        // The key was committed first, so this delete has to remove something from the file and
        // not merely cancel a pending save.
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Commit());
    }
    auto store = OpenOk();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Dirty());
    EXPECT_EQ(store->LoadInt("gold", 0), 123456789);
    EXPECT_EQ(store->LoadInt("debt", 0), -2147483647 - 1);
    EXPECT_TRUE(store->LoadBool("muted", false));
    EXPECT_FALSE(store->LoadBool("tutorial", true));
    EXPECT_EQ(store->TryLoadDateTime("landing"), moonLanding);
    EXPECT_EQ(store->TryLoadDateTime("first"), first);
    EXPECT_EQ(store->TryLoadDateTime("last"), last);
    EXPECT_EQ(store->TryLoadDateTime("now"), now);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SqliteSaveStoreTest, KeysAreStoredVerbatimNeverAsSql) {
    // Quotes, statement ends and parameter marks would break or change SQL built by joining
    // strings. The empty key is a valid key of its own, and the explicit length 8 keeps the bytes
    // after the NUL: 3 + 1 + 4.
    const std::string keys[] = {"it's",
                                "say \"hi\"",
                                "a;b",
                                "x'); DROP TABLE save_values; --",
                                "'; DELETE FROM save_values WHERE '1'='1",
                                "",
                                "ünïcødé 島",
                                std::string("nul\0byte", 8),
                                "?1 :name @x $y"};
    {
        auto store = OpenOk();
        ASSERT_NE(store, nullptr);
        int n = 0;
        for (const auto& key : keys)
            store->SaveInt(key, ++n);
        ASSERT_TRUE(store->Commit());
    }
    auto store = OpenOk();
    ASSERT_NE(store, nullptr);
    int n = 0;
    for (const auto& key : keys)
        EXPECT_EQ(store->LoadInt(key, 0), ++n) << key;
    // This would be found if the key with a NUL inside had been cut at that byte.
    EXPECT_FALSE(store->HasKey("nul"));
    store.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM save_values", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Nine keys must give nine rows: two keys merged into one, or a statement run from inside a
    // key, would change the count.
    EXPECT_EQ(sqlite3_column_int(count, 0), static_cast<int>(std::size(keys)));
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(SqliteSaveStoreTest, UncommittedChangesAreLostOnCloseButTheFileStaysValid) {
    {
        auto store = OpenOk();
        ASSERT_NE(store, nullptr);
        store->SaveInt("gold", 1);
        ASSERT_TRUE(store->Commit());
        store->SaveInt("gold", 2);
        store->SaveBool("extra", true);
        // Three changes are pending when the store closes, and closing does not commit them, so
        // the next session still finds gold at 1.
        store->DeleteKey("gold");
    }
    auto store = OpenOk();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->LoadInt("gold", 0), 1);
    EXPECT_FALSE(store->HasKey("extra"));
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SqliteSaveStoreTest, AFailedCommitLogsKeepsTheChangesAndSucceedsLater) {
    auto store = OpenOk();
    ASSERT_NE(store, nullptr);
    store->SaveInt("gold", 5);

    // Another connection holding the write lock makes our transaction fail to start.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Commit());
    // The changes stay pending after the failure, so the same values go out with the next Commit
    // and the caller need not save them again.
    EXPECT_TRUE(store->Dirty());
    EXPECT_TRUE(LogHas(LogLevel::Error, "commit to " + _path + " failed"));
    // Ending the transaction gives up the write lock that stopped the commit.
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->Dirty());
    store.reset();
    // Read through a new store, so the value comes from the file and not from the first store's
    // memory.
    EXPECT_EQ(OpenOk()->LoadInt("gold", 0), 5);
}

TEST_F(SqliteSaveStoreTest, UnreadableFilesAreMovedAsideAndTheGameStartsFromDefaults) {
    // Make builds the bad file at _path, and Reason is a part of the log line that recovery must
    // write for it. The lambdas look up _path when they run, so they follow the new path set for
    // each case.
    struct Case {
        const char* Name;
        std::function<void()> Make;
        std::string Reason;
    };
    const std::string garbage = "this is not a database, just bytes \x01\x02\x03 that are long enough to matter";
    const Case cases[] = {
        {"garbage bytes with a journal",
         [&] {
             fs::create_directories(fs::path(_path).parent_path());
             std::ofstream(_path, std::ios::binary) << garbage;
             std::ofstream(_path + "-wal", std::ios::binary) << "junk journal";
         },
         "not a database"},
        {"newer schema version",
         [this] {
             // The returned store is a temporary destroyed at the end of this statement. It leaves
             // behind a valid, closed file whose version the next line raises to 7.
             OpenOk();
             RawExec("INSERT INTO save_values VALUES('gold', 1, 9); PRAGMA user_version = 7;");
         },
         "schema version 7 is newer than this game's 1"},
        {"another program's database",
         [this] {
             fs::create_directories(fs::path(_path).parent_path());
             RawExec("CREATE TABLE gold(amount INTEGER); INSERT INTO gold VALUES(9);");
         },
         "another program's tables"},
        {"damaged pages behind a good header",
         [this] {
             {
                 // 2000 rows spread the table over many pages, so the bytes overwritten below fall
                 // on pages in use.
                 auto store = OpenOk();
                 for (int i = 0; i < 2000; ++i)
                     store->SaveInt("gold" + std::to_string(i), i);
                 ASSERT_TRUE(store->Commit());
             }
             std::fstream file(_path, std::ios::binary | std::ios::in | std::ios::out);
             // Leaves the first 4096 bytes alone, so the header still looks right, and overwrites
             // the next 16384, up to offset 20479. The damage shows only when the pages themselves
             // are checked.
             file.seekp(4096);
             for (int i = 0; i < 4096 * 4; ++i)
                 file.put(static_cast<char>(i * 7 + 3));
             // Both side files are written by hand, so the test can see that they travel with the
             // database.
             std::ofstream(_path + "-wal", std::ios::binary) << "a journal that must move with the file";
             std::ofstream(_path + "-shm", std::ios::binary) << "its index";
         },
         "damaged"},
        {"an empty file with a journal beside it",
         [this] {
             fs::create_directories(fs::path(_path).parent_path());
             // Creates a file of zero bytes. SQLite takes an empty file for a new database, so the
             // journal beside it is the one sign that data was lost.
             std::ofstream(_path, std::ios::binary).flush();
             std::ofstream(_path + "-wal", std::ios::binary) << "what the empty file's last session wrote";
         },
         "it is empty, with a journal"},
        {"a header with a write version SQLite does not know",
         [this] {
             {
                 auto store = OpenOk();
                 store->SaveInt("gold", 9);
                 ASSERT_TRUE(store->Commit());
             }
             // SQLite opens such a file read-only, and every commit after it would fail.
             std::fstream file(_path, std::ios::binary | std::ios::in | std::ios::out);
             // Offset 18 of the SQLite header holds the write version. SQLite knows 1 and 2, and a
             // larger number makes the file read-only.
             file.seekp(18);
             file.put(3);
         },
         "the file's header forbids writing it"},
        {"pages whose check reports several problems",
         [this] {
             {
                 auto store = OpenOk();
                 for (int i = 0; i < 2000; ++i)
                     store->SaveInt("gold" + std::to_string(i), i);
                 ASSERT_TRUE(store->Commit());
             }
             // Brings the journal's pages into the file and empties it, so no newer copy in the
             // journal can hide the damage done below.
             RawExec("PRAGMA wal_checkpoint(TRUNCATE)");
             std::fstream file(_path, std::ios::binary | std::ios::in | std::ios::out);
             for (int page = 2; page < 8; ++page) {
                 // The second byte of a b-tree page starts the offset of its first free block.
                 // With 0x7f as the high byte that offset is at least 32512, far beyond a page of
                 // 4096 bytes. Six pages are hit, so the check has several problems to report.
                 file.seekp(page * 4096 + 1);
                 file.put('\x7f');
             }
         },
         "damaged"},
    };
    auto header = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(100, '\0');
        in.read(bytes.data(), 100);
        // Cuts the string to the bytes actually read, so the empty file gives an empty header and
        // not 100 zeros.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return bytes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, so BrokenFiles finds only what this case set aside.
        const Testing::TempDir caseDir;
        _path = caseDir.File("save.db");
        Log::ClearCapture();
        c.Make();
        // Size, header and side files are noted before recovery runs, since afterwards a new
        // database stands at the same path.
        const auto original = fs::file_size(_path);
        const std::string originalHeader = header(_path);
        std::vector<std::string> journals;
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(_path + suffix)) journals.push_back(suffix);

        auto store = SqliteSaveStore::OpenOrRecover(_path);
        // The game gets a working file again, not the memory fallback.
        ASSERT_NE(dynamic_cast<SqliteSaveStore*>(store.get()), nullptr);
        EXPECT_FALSE(store->HasKey("gold"));
        EXPECT_EQ(store->LoadInt("gold", 100), 100);

        const auto broken = BrokenFiles();
        ASSERT_FALSE(broken.empty());
        const fs::path moved = broken.front();
        EXPECT_EQ(fs::file_size(moved), original);
        EXPECT_EQ(header(moved.string()), originalHeader) << "the damaged file is moved as it was found";
        for (const std::string& suffix : journals)
            EXPECT_TRUE(fs::exists(moved.string() + suffix)) << suffix << " stays beside the moved file";
        EXPECT_TRUE(LogHas(LogLevel::Error, "save file " + _path + ": "));
        EXPECT_TRUE(LogHas(LogLevel::Error, c.Reason));
        EXPECT_TRUE(LogHas(LogLevel::Error, "moved it to " + moved.string()));
        // A check may report several problems with line breaks between them, which must not split
        // a log entry.
        for (const LogLine& line : Log::Captured())
            EXPECT_EQ(line.Text.find('\n'), std::string::npos) << "one line each: " << line.Text;

        // The fresh file is a working save.
        store->SaveInt("gold", 1);
        ASSERT_TRUE(store->Commit());
        // Releases the file first, because a second opener would be refused.
        store.reset();
        EXPECT_EQ(OpenOk()->LoadInt("gold", 0), 1);
    }
}

TEST_F(SqliteSaveStoreTest, ADamagedJournalIsCopiedAsideAndPlayGoesOnFromItsLastSoundCommit) {
    struct Case {
        const char* Name;
        std::function<void(Testing::Bytes&)> Damage;
        std::string Says;
        // Commits of the second session that SQLite still reads.
        int SoundRounds;
    };
    // Six commits are in the journal. Journal checksums build on the frames before them, so damage
    // in commit 3 leaves 1 and 2 readable and makes 4, 5 and 6 the three later commits lost.
    // Damage in commit 1 leaves none and loses five later ones, and a bad header makes the whole
    // journal unreadable.
    const Case cases[] = {
        {"a flipped byte in a middle frame",
         [](Testing::Bytes& wal) { Testing::FlipPageByte(wal, Testing::WalLayout(wal).First(3)); },
         "is damaged after commit 2 (at least 3 later commits in it cannot be read)", 2},
        {"a flipped byte in the first frame",
         [](Testing::Bytes& wal) { Testing::FlipPageByte(wal, Testing::WalLayout(wal).First(1)); },
         "is damaged from its first commit on (at least 5 later commits in it cannot be read)", 0},
        {"a flipped byte in the journal's header", [](Testing::Bytes& wal) { wal[17] ^= 0x01; },
         "has a damaged header, so none of the commits in it can be read", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Testing::TempDir caseDir;
        _path = caseDir.File("save.db");
        {
            // The first session ends cleanly, so its value lies in the file itself.
            auto store = OpenOk();
            store->SaveInt("Money", 50);
            ASSERT_TRUE(store->Commit());
        }
        Testing::Bytes file;
        Testing::Bytes wal;
        {
            auto store = OpenOk();
            for (int round = 1; round <= 6; ++round) {
                store->SaveInt("Money", round * 100);
                store->SaveInt("Round" + std::to_string(round), round);
                ASSERT_TRUE(store->Commit());
            }
            // Taken while the store is open, as a crash would leave them: every commit is still in the journal.
            file = Testing::ReadBytes(_path);
            wal = Testing::ReadBytes(_path + "-wal");
        }
        // Guards the setup: the damage is placed by commit number, so each of the six commits must
        // still be in the journal copy.
        ASSERT_EQ(Testing::WalLayout(wal).CommitFrames.size(), 6u);
        c.Damage(wal);
        // Closing the second session changed the files on disk, so the saved bytes are put back to
        // recreate the crash, now with the damaged journal.
        Testing::WriteBytes(_path, file);
        Testing::WriteBytes(_path + "-wal", wal);
        // The index belongs to the session that closed, not to the bytes just restored. SQLite
        // builds a new one from the journal.
        fs::remove(_path + "-shm");
        Log::ClearCapture();

        auto store = SqliteSaveStore::OpenOrRecover(_path);
        ASSERT_NE(dynamic_cast<SqliteSaveStore*>(store.get()), nullptr);
        // With two sound commits Money is 2 * 100 = 200; with none it falls back to the 50 that
        // the first session left in the file.
        EXPECT_EQ(store->LoadInt("Money", -1), c.SoundRounds > 0 ? c.SoundRounds * 100 : 50);
        for (int round = 1; round <= 6; ++round)
            EXPECT_EQ(store->HasKey("Round" + std::to_string(round)), round <= c.SoundRounds) << round;

        const auto broken = BrokenFiles();
        ASSERT_EQ(broken.size(), 2u) << "the file and its journal, nothing else";
        const std::string copy = broken[0].string();
        EXPECT_EQ(broken[1].string(), copy + "-wal");
        // The copies match the files as they were before the open, so recovery must take them
        // before SQLite touches either one.
        EXPECT_EQ(Testing::ReadBytes(copy), file);
        EXPECT_EQ(Testing::ReadBytes(copy + "-wal"), wal);

        ASSERT_EQ(Log::Captured().size(), 1u);
        const LogLine line = Log::Captured().front();
        EXPECT_EQ(line.Level, LogLevel::Error);
        // rfind with position 0 tests whether the line starts with this text; what follows "going
        // on from" is left open. The save is named by the path as given, but its journal by the
        // canonical path.
        EXPECT_EQ(line.Text.rfind("save: save file " + _path + ": its journal " + fs::canonical(_path).string() +
                                      "-wal " + c.Says + "; kept a byte-for-byte copy of both at " + copy + " and " +
                                      copy + "-wal; going on from ",
                                  0),
                  0u)
            << line.Text;

        // Play goes on, and a crash after it does not bring the same damage back at the next start.
        store->SaveInt("Money", 7);
        ASSERT_TRUE(store->Commit());
        // Read while the store is open, then written back after it closes, to stand for a crash
        // right after the recovery.
        file = Testing::ReadBytes(_path);
        wal = Testing::ReadBytes(_path + "-wal");
        store.reset();
        Testing::WriteBytes(_path, file);
        Testing::WriteBytes(_path + "-wal", wal);
        fs::remove(_path + "-shm");
        Log::ClearCapture();
        store = SqliteSaveStore::OpenOrRecover(_path);
        EXPECT_EQ(store->LoadInt("Money", -1), 7);
        EXPECT_TRUE(Log::Captured().empty());
        // Still the two copies from the first recovery: the second start found nothing to set
        // aside.
        EXPECT_EQ(BrokenFiles().size(), 2u);
    }
}

TEST_F(SqliteSaveStoreTest, ASecondOpenerIsRefusedAndTheFileIsLeftAlone) {
    auto first = OpenOk();
    ASSERT_NE(first, nullptr);
    first->SaveInt("gold", 4);
    ASSERT_TRUE(first->Commit());

    std::string error;
    SaveOpenFailure failure = SaveOpenFailure::None;
    // A refusal gives its kind through the enum and its text through the string. The kind lets a
    // caller tell a file in use from a broken one without reading the message.
    EXPECT_EQ(SqliteSaveStore::Open(_path, &error, &failure), nullptr);
    EXPECT_EQ(failure, SaveOpenFailure::InUse);
    EXPECT_NE(error.find(_path), std::string::npos) << error;
    EXPECT_NE(error.find("in use by another running copy of the game"), std::string::npos) << error;

    // Another process, as a second copy of the game would be, is refused the same way.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveOpenFailure childFailure = SaveOpenFailure::None;
        const bool refused = SqliteSaveStore::Open(_path, nullptr, &childFailure) == nullptr;
        // The child reports through its exit code, since a failed EXPECT there would not reach the
        // parent. _exit skips the destructors and exit handlers copied by fork, which could remove
        // the folder the parent still uses.
        _exit(refused && childFailure == SaveOpenFailure::InUse ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The game's entry point falls back to memory with a clear line and moves nothing aside.
    auto fallback = SqliteSaveStore::OpenOrRecover(_path);
    EXPECT_NE(dynamic_cast<MemorySaveStore*>(fallback.get()), nullptr);
    EXPECT_TRUE(LogHas(LogLevel::Error, "in use by another running copy of the game"));
    // A file in use is not broken; moving it would take the save away from the game that is
    // playing.
    EXPECT_TRUE(BrokenFiles().empty());

    // Closing the first store gives up its hold, and the next open finds the committed 4 untouched
    // by the refused attempts.
    first.reset();
    auto second = OpenOk();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LoadInt("gold", 0), 4);
}

TEST_F(SqliteSaveStoreTest, AnotherProgramsBriefLockIsWaitedFor) {
    { OpenOk()->SaveInt("gold", 3); }
    // In the write-ahead mode readers can get past a writer. In this mode an exclusive transaction
    // shuts out readers too, so Open has to meet the lock.
    RawExec("PRAGMA journal_mode=DELETE");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        // Open must keep trying for longer than these 100 milliseconds to succeed.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    std::string error;
    auto store = SqliteSaveStore::Open(_path, &error);
    // Joined before the connection is closed, because the thread still uses it, and before the
    // ASSERT, because returning with a joinable thread would end the program.
    release.join();
    sqlite3_close(other);
    ASSERT_NE(store, nullptr) << error;
    store->SaveInt("gold", 4);
    EXPECT_TRUE(store->Commit());
}

TEST_F(SqliteSaveStoreTest, AnUnwritableFolderFallsBackToMemoryWithAClearError) {
    // A regular file where the folder should be cannot be turned into one, even by root.
    std::ofstream(_dir.File("nested"), std::ios::binary) << "in the way";
    std::string error;
    SaveOpenFailure failure = SaveOpenFailure::None;
    EXPECT_EQ(SqliteSaveStore::Open(_path, &error, &failure), nullptr);
    // CannotWrite differs from a broken file: there is nothing to move aside, and a new file at
    // this path would fail too.
    EXPECT_EQ(failure, SaveOpenFailure::CannotWrite);

    auto store = SqliteSaveStore::OpenOrRecover(_path);
    ASSERT_NE(dynamic_cast<MemorySaveStore*>(store.get()), nullptr);
    EXPECT_TRUE(LogHas(LogLevel::Error, "cannot create the folder " + _dir.File("nested/folder")));
    EXPECT_TRUE(LogHas(LogLevel::Error, "playing without saving this session"));
    store->SaveInt("gold", 2);
    // The memory store accepts commits, so the game can go on saving without a special case.
    EXPECT_TRUE(store->Commit());
}

TEST_F(SqliteSaveStoreTest, AReadOnlySaveIsSaidOnceAndThePlayGoesOnInMemory) {
    {
        auto store = OpenOk();
        store->SaveInt("gold", 3);
        ASSERT_TRUE(store->Commit());
    }
    fs::permissions(_path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A user such as root may write despite the permission bits, and the refusal tested below
    // would then not happen.
    if (::access(_path.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write read-only files";
    const auto before = fs::file_size(_path);
    std::string error;
    SaveOpenFailure failure = SaveOpenFailure::None;
    EXPECT_EQ(SqliteSaveStore::Open(_path, &error, &failure), nullptr);
    EXPECT_EQ(failure, SaveOpenFailure::CannotWrite);
    auto store = SqliteSaveStore::OpenOrRecover(_path);
    ASSERT_NE(dynamic_cast<MemorySaveStore*>(store.get()), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        store->SaveInt("gold", frame);
        EXPECT_TRUE(store->Commit());
    }
    // The direct Open above reported through its out-parameters and logged nothing, so the one
    // line comes from OpenOrRecover, and the three commits add none.
    EXPECT_EQ(Log::Captured().size(), 1u) << "one line says so, no line per frame";
    EXPECT_TRUE(LogHas(LogLevel::Error, "the file cannot be written (read-only)"));
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_EQ(fs::file_size(_path), before);
}

// Every commit writes the same counter to 100 keys, so one left half done would show up as keys
// with different values.
TEST_F(SqliteSaveStoreTest, AKilledWriterLeavesExactlyOneWholeCommit) {
    constexpr int KeyCount = 100;
    std::vector<std::string> keys;
    for (int i = 0; i < KeyCount; ++i) {
        std::string name = "k";
        name += std::to_string(i);
        keys.push_back(std::move(name));
    }
    int previous = 0;
    // Each round kills a fresh writer after a different delay, so some kills land inside a
    // transaction and some between them.
    for (const int delayMicros : {0, 150, 400, 1000, 2500, 6000, 15000}) {
        SCOPED_TRACE(delayMicros);
        // The pipe tells the parent that this round's first commit is done. The kill comes after
        // that, so each round is sure to have added a commit.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            auto store = SqliteSaveStore::Open(_path, nullptr);
            if (!store) _exit(2);
            // Goes on from the stored counter, so values keep growing over the rounds. The loop
            // has no normal end: the child leaves by the kill or by an _exit whose code names the
            // step that failed.
            for (int counter = store->LoadInt("k0", 0) + 1;; ++counter) {
                for (const auto& key : keys)
                    store->SaveInt(key, counter);
                if (!store->Commit()) _exit(3);
                if (ready[1] >= 0) {
                    const char byte = 1;
                    if (write(ready[1], &byte, 1) != 1) _exit(4);
                    close(ready[1]);
                    // Marks the signal as sent, so later turns of the loop skip the pipe.
                    ready[1] = -1;
                }
            }
        }
        // The parent must close its own copy of the write end. Otherwise, if the child died early,
        // the read below would wait forever instead of seeing the end of the pipe.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer died before its first commit";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is gone, so its locks on the file are released before the store is
        // opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with " << WEXITSTATUS(status);

        auto store = OpenOk();
        ASSERT_NE(store, nullptr);
        const int value = store->LoadInt("k0", -1);
        // If the kill lands during commit 8, every key must hold 7 or every key must hold 8.
        // Either is above the previous round's value, because the first commit of the round had
        // finished.
        EXPECT_GT(value, previous);
        for (const auto& key : keys) {
            ASSERT_TRUE(store->HasKey(key)) << key;
            ASSERT_EQ(store->LoadInt(key, -1), value) << key;
        }
        previous = value;
    }
}

TEST(SqliteSaveStoreDefaultPathTest, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied now, because the setenv calls below may invalidate what getenv returned. After this
    // the old pointers serve only to tell whether each variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SqliteSaveStore::DefaultPath(), "/data/home/tarvik/save.db");
    // A relative XDG_DATA_HOME is ignored and handled as if it were not set, so the path comes
    // from HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(SqliteSaveStore::DefaultPath(), "/home/player/.local/share/tarvik/save.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SqliteSaveStore::DefaultPath(), "/home/player/.local/share/tarvik/save.db");

    // No else is needed: the variable was unset above, which is already right if it was missing at
    // the start. HOME was left set, so it needs both branches.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace
} // namespace Engine
