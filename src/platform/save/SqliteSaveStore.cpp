#include "platform/save/SqliteSaveStore.h"

#include "platform/base/Log.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/WalScan.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int BusyWaitMs = 1000;
namespace fs = std::filesystem;

constexpr const char* CreateSchema =
    "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value INTEGER NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* UpsertSql = "INSERT INTO save_values(key, type, value) VALUES(?1, ?2, ?3) "
                                  "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM save_values WHERE key = ?1";

// Garbage and damaged files report these; anything else is a problem with the disk or folder.
SaveOpenFailure Classify(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? SaveOpenFailure::NotASaveFile
                                                                 : SaveOpenFailure::CannotWrite;
}

// Collects the outcome of the open steps so each step can bail out in one line.
struct OpenAttempt {
    std::string Path;
    std::string Error;
    SaveOpenFailure Failure = SaveOpenFailure::None;

    bool Fail(SaveOpenFailure failure, std::string_view reason) {
        Failure = failure;
        Error = "save file " + Path + ": " + std::string(reason);
        return false;
    }
    bool FailSqlite(sqlite3* db, int code, std::string_view doing) {
        return Fail(Classify(code),
                    std::string(doing) + " failed: " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
    }
};

// Runs a statement that returns at most one row and hands back its first column as text.
bool QueryText(sqlite3* db, const char* sql, std::string& out, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return false;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        out = text ? text : "";
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        out.clear();
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_OK;
}

bool ReadRows(sqlite3* db, CachedSaveStore::ValueMap& values, int& skipped, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM save_values", -1, &statement, nullptr);
    if (code != SQLITE_OK) return false;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int keyBytes = sqlite3_column_bytes(statement, 0);
        const sqlite3_int64 typeNumber = sqlite3_column_int64(statement, 1);
        const sqlite3_int64 raw = sqlite3_column_int64(statement, 2);
        bool ok = keyText != nullptr && sqlite3_column_type(statement, 2) == SQLITE_INTEGER;
        SaveValue value{};
        if (ok) {
            switch (typeNumber) {
            case static_cast<int>(SaveValueType::Int):
                value.Type = SaveValueType::Int;
                ok = raw >= std::numeric_limits<int>::min() && raw <= std::numeric_limits<int>::max();
                break;
            case static_cast<int>(SaveValueType::Bool):
                value.Type = SaveValueType::Bool;
                ok = raw == 0 || raw == 1;
                break;
            case static_cast<int>(SaveValueType::DateTime):
                value.Type = SaveValueType::DateTime;
                ok = DateTime::FromMicroseconds(raw).has_value();
                break;
            default:
                ok = false;
            }
        }
        if (!ok) {
            ++skipped;
            continue;
        }
        value.Value = raw;
        values.emplace(std::string(keyText, static_cast<size_t>(keyBytes)), value);
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) return false;
    code = SQLITE_OK;
    return true;
}

// Readies the schema and reads every value; the connection is already open. `beforeWriting` runs once the file
// is known to be a save, before the first write; its false ends the load.
bool Load(sqlite3* db, OpenAttempt& attempt, CachedSaveStore::ValueMap& values,
          const std::function<bool()>& beforeWriting) {
    std::string text;
    int code = SQLITE_OK;
    // The first read of the header is where a file that is not a database shows itself.
    if (!QueryText(db, "PRAGMA user_version", text, code)) return attempt.FailSqlite(db, code, "reading the version");
    const long version = std::strtol(text.c_str(), nullptr, 10);
    if (version > SqliteSaveStore::SchemaVersion) {
        return attempt.Fail(SaveOpenFailure::NotASaveFile, "schema version " + std::to_string(version) +
                                                               " is newer than this game's " +
                                                               std::to_string(SqliteSaveStore::SchemaVersion));
    }
    if (version < 0) return attempt.Fail(SaveOpenFailure::NotASaveFile, "bad schema version " + text);

    // Everything that can refuse the file only reads it, so a file moved aside keeps the header it had.
    if (!QueryText(db, "SELECT count(*) FROM sqlite_master WHERE name = 'save_values'", text, code)) {
        return attempt.FailSqlite(db, code, "reading the schema");
    }
    const bool hasTable = text == "1";
    if (version == 0) {
        if (!QueryText(db, "SELECT count(*) FROM sqlite_master", text, code)) {
            return attempt.FailSqlite(db, code, "reading the schema");
        }
        if (text != "0") return attempt.Fail(SaveOpenFailure::NotASaveFile, "it holds another program's tables");
    } else if (!hasTable) {
        return attempt.Fail(SaveOpenFailure::NotASaveFile, "the save_values table is missing");
    }
    if (!QueryText(db, "PRAGMA quick_check", text, code)) return attempt.FailSqlite(db, code, "checking the file");
    if (text != "ok") {
        // The check reports one problem per line; the error stays a single line.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return attempt.Fail(SaveOpenFailure::NotASaveFile, "the file is damaged: " + text);
    }
    // Page 1 has been read by now: a header whose write version SQLite does not know opens read-only, and
    // every later commit would fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return attempt.Fail(SaveOpenFailure::NotASaveFile, "the file's header forbids writing it");
    }
    if (!beforeWriting()) return false;

    if (!QueryText(db, "PRAGMA journal_mode=WAL", text, code)) {
        return attempt.FailSqlite(db, code, "switching to the WAL journal");
    }
    if (text != "wal") return attempt.Fail(SaveOpenFailure::CannotWrite, "the WAL journal is unavailable here");
    // In WAL mode NORMAL still survives a crash of the game; only a power cut can lose the
    // last few commits, and never leaves the file half-written.
    if (!QueryText(db, "PRAGMA synchronous=NORMAL", text, code)) return attempt.FailSqlite(db, code, "setting up");
    if (version == 0) {
        const std::string create = std::string("BEGIN IMMEDIATE; ") + CreateSchema +
                                   "; PRAGMA user_version = " + std::to_string(SqliteSaveStore::SchemaVersion) +
                                   "; COMMIT;";
        code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            const bool failed = attempt.FailSqlite(db, code, "creating the schema");
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
    }

    int skipped = 0;
    if (!ReadRows(db, values, skipped, code)) return attempt.FailSqlite(db, code, "reading the values");
    if (skipped > 0) {
        Log::Warning("save: skipped " + std::to_string(skipped) + " unreadable values in " + attempt.Path);
    }
    return true;
}

// SQLite itself deletes the journal next to a file too short to hold a page, which would
// destroy what we mean to move aside, so files without its header never reach it.
bool LooksLikeSqlite(const std::string& path, std::string& reason) {
    std::error_code code;
    const auto size = fs::file_size(path, code);
    if (code) return true;
    if (size == 0) {
        // An empty file is a fresh save, unless a journal beside it still holds what was written.
        if (!fs::exists(path + "-wal", code)) return true;
        reason = "it is empty, with a journal " + path + "-wal beside it";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    char header[16] = {};
    file.read(header, sizeof header);
    if (size < 100 || !file || std::memcmp(header, "SQLite format 3", 16) != 0) {
        reason = "it is not a database (" + std::to_string(size) + " bytes without a SQLite header)";
        return false;
    }
    return true;
}

std::string BrokenName(const std::string& path) {
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string base = path + ".broken-" + stamp;
    std::string name = base;
    std::error_code ignored;
    // Two breakages within one second must not overwrite the first one's evidence.
    for (int n = 2; fs::exists(name, ignored) || fs::exists(name + "-wal", ignored); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// Renames the file and its journal files; returns the new name of the main file, or nullopt.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    const std::string target = BrokenName(path);
    std::error_code code;
    fs::rename(path, target, code);
    if (code) {
        error = "could not rename " + path + " to " + target + ": " + code.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path + suffix, code)) continue;
        fs::rename(path + suffix, target + suffix, code);
        if (code) {
            // Leaving a stale journal beside the fresh file would let SQLite replay it.
            error = "could not rename " + path + suffix + ": " + code.message();
            return std::nullopt;
        }
    }
    return target;
}

// The journal SQLite replays lies beside the file a symbolic link leads to, not beside the link.
std::string JournalPath(const std::string& path) {
    std::error_code code;
    const fs::path resolved = fs::canonical(path, code);
    return (code ? path : resolved.string()) + "-wal";
}

// A journal whose damage would cost commits, as it was read before SQLite opened the file.
struct DamagedJournal {
    std::string Path;
    std::vector<std::uint8_t> Bytes;
    WalScan Scan;
};

// SQLite's recovery stops at the first frame that fails its checksum and drops every commit after it without a
// word, so the journal is read first to find such a loss.
std::optional<DamagedJournal> FindDamagedJournal(const std::string& path) {
    std::error_code code;
    DamagedJournal journal{JournalPath(path), {}, {}};
    if (!fs::exists(path, code)) return std::nullopt;
    const auto size = fs::file_size(journal.Path, code);
    if (code || size == 0) return std::nullopt;
    std::ifstream file(journal.Path, std::ios::binary);
    journal.Bytes.resize(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(journal.Bytes.data()), static_cast<std::streamsize>(size));
    // A journal we cannot read, SQLite cannot read either, and it says so when it opens the file.
    if (!file) return std::nullopt;
    journal.Scan = ScanWal(journal.Bytes);
    if (!journal.Scan.Damaged()) return std::nullopt;
    return journal;
}

// Copies the file and the journal aside as they were found, once the file is known to be a save and before
// anything is written to it; fills `report` with what was lost and kept.
bool KeepCopy(const std::string& path, const DamagedJournal& journal, OpenAttempt& attempt, std::string& report) {
    const std::string target = BrokenName(path);
    std::error_code code;
    fs::copy_file(path, target, code);
    if (!code) {
        std::ofstream copy(target + "-wal", std::ios::binary);
        copy.write(reinterpret_cast<const char*>(journal.Bytes.data()),
                   static_cast<std::streamsize>(journal.Bytes.size()));
        copy.close();
        if (!copy) code = std::make_error_code(std::errc::io_error);
    }
    if (code) {
        // Only our own unfinished copies are removed; the save and its journal stay as they were.
        std::error_code ignored;
        fs::remove(target, ignored);
        fs::remove(target + "-wal", ignored);
        return attempt.Fail(SaveOpenFailure::CannotWrite, "its journal " + journal.Path +
                                                              " is damaged, and no copy of it could be kept at " +
                                                              target + ": " + code.message());
    }
    const WalScan& scan = journal.Scan;
    const std::string commit = "commit " + std::to_string(scan.Commits);
    std::string damage = "has a damaged header, so none of the commits in it can be read";
    if (!scan.HeaderDamaged) {
        // The frame where recovery stops may itself end a commit, so the lost ones are counted as "at least".
        damage =
            (scan.Commits == 0 ? std::string("is damaged from its first commit on") : "is damaged after " + commit) +
            " (at least " + std::to_string(scan.LostCommits) +
            (scan.LostCommits == 1 ? " later commit" : " later commits") + " in it cannot be read)";
    }
    const std::string from = scan.HeaderDamaged || scan.Commits == 0 ? "the save file as it was before that journal"
                                                                     : commit + ", the last sound one";
    report = "its journal " + journal.Path + " " + damage + "; kept a byte-for-byte copy of both at " + target +
             " and " + target + "-wal; going on from " + from;
    return true;
}
} // namespace

SqliteSaveStore::SqliteSaveStore(std::string path, sqlite3* db, int lockFd)
    : _path(std::move(path)), _db(db), _lockFd(lockFd) {}

SqliteSaveStore::~SqliteSaveStore() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close_v2(_db);
    // The lock file stays on disk: removing it would let a waiting opener lock a file that a
    // third opener then recreates, and both would think they own the save.
    if (_lockFd >= 0) ::close(_lockFd);
}

std::unique_ptr<SqliteSaveStore> SqliteSaveStore::Open(const std::string& path, std::string* error,
                                                       SaveOpenFailure* failure) {
    OpenAttempt attempt{path, {}, SaveOpenFailure::None};
    auto finish = [&](std::unique_ptr<SqliteSaveStore> store) {
        if (error) *error = attempt.Error;
        if (failure) *failure = attempt.Failure;
        return store;
    };
    if (path.empty()) {
        attempt.Fail(SaveOpenFailure::CannotWrite, "no path given");
        return finish(nullptr);
    }

    std::error_code code;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, code)) {
        fs::create_directories(folder, code);
        if (code) {
            attempt.Fail(SaveOpenFailure::CannotWrite,
                         "cannot create the folder " + folder.string() + ": " + code.message());
            return finish(nullptr);
        }
    }

    const std::string lockPath = path + ".lock";
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0) {
        attempt.Fail(SaveOpenFailure::CannotWrite,
                     "cannot create the lock file " + lockPath + ": " + std::strerror(errno));
        return finish(nullptr);
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(lockFd);
        if (lockError == EWOULDBLOCK) {
            attempt.Fail(SaveOpenFailure::InUse,
                         "already in use by another running copy of the game (" + lockPath + " is locked)");
        } else {
            attempt.Fail(SaveOpenFailure::CannotWrite, "cannot lock " + lockPath + ": " + std::strerror(lockError));
        }
        return finish(nullptr);
    }

    std::string reason;
    if (!LooksLikeSqlite(path, reason)) {
        ::close(lockFd);
        attempt.Fail(SaveOpenFailure::NotASaveFile, reason);
        return finish(nullptr);
    }

    const std::optional<DamagedJournal> damagedJournal = FindDamagedJournal(path);
    std::string journalReport;
    auto keepCopy = [&] { return !damagedJournal || KeepCopy(path, *damagedJournal, attempt, journalReport); };

    sqlite3* db = nullptr;
    const int openCode = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Closing a refused file must not fold its journal into it: what is moved aside stays as it was found.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another program reading the file (a backup, a viewer) holds its locks only briefly; without a wait
    // such a moment at start-up would cost the whole session its saves.
    if (db) sqlite3_busy_timeout(db, BusyWaitMs);
    ValueMap values;
    if (openCode != SQLITE_OK) {
        attempt.FailSqlite(db, openCode, "opening");
    } else if (sqlite3_db_readonly(db, "main") == 1) {
        // SQLite falls back to reading a file it may not write; every commit would then fail.
        attempt.Fail(SaveOpenFailure::CannotWrite, "the file cannot be written (read-only)");
    } else if (Load(db, attempt, values, keepCopy)) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // A commit that finds the file busy keeps its changes for the next one, so the frame never waits.
        sqlite3_busy_timeout(db, 0);
        std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore(path, db, lockFd));
        store->SetCommitted(values);
        if (!store->Prepare(&attempt.Error)) {
            attempt.Failure = SaveOpenFailure::CannotWrite;
            return finish(nullptr);
        }
        if (!journalReport.empty()) {
            // The copy holds the damaged frames; folding the sound commits into the file and emptying the journal
            // keeps the next start from finding the same damage and reporting it again. A reader holding the file
            // just now only delays that to the next checkpoint.
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            store->_journalReport = "save file " + path + ": " + journalReport;
        }
        return finish(std::move(store));
    }
    sqlite3_close_v2(db);
    ::close(lockFd);
    return finish(nullptr);
}

bool SqliteSaveStore::Prepare(std::string* error) {
    if (sqlite3_prepare_v3(_db, UpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(_db, DeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &_delete, nullptr) == SQLITE_OK) {
        return true;
    }
    *error = "save file " + _path + ": preparing statements failed: " + sqlite3_errmsg(_db);
    return false;
}

std::unique_ptr<ISaveStore> SqliteSaveStore::OpenOrRecover(const std::string& path) {
    std::string error;
    SaveOpenFailure failure = SaveOpenFailure::None;
    if (auto store = Open(path, &error, &failure)) {
        // Unlike an unreadable file, a damaged journal leaves a sound save behind it. Starting afresh from the
        // defaults would throw away the file and every sound commit of the journal; going on from the last sound
        // commit loses only the damaged tail, and the copy keeps even that for whoever can mend it.
        if (!store->JournalReport().empty()) Log::Error("save: " + store->JournalReport());
        return store;
    }

    if (failure == SaveOpenFailure::NotASaveFile) {
        std::string moveError;
        const auto movedTo = MoveAside(path, moveError);
        if (!movedTo) {
            Log::Error("save: " + error + "; " + moveError + "; playing without saving this session");
            return std::make_unique<MemorySaveStore>();
        }
        Log::Error("save: " + error + "; moved it to " + *movedTo + " and started a fresh save from defaults");
        if (auto store = Open(path, &error, &failure)) return store;
    }
    Log::Error("save: " + error + "; playing without saving this session");
    return std::make_unique<MemorySaveStore>();
}

std::string SqliteSaveStore::DefaultPath() {
    // Relative XDG paths are to be ignored, as the base directory rules ask.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/tarvik/save.db";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/tarvik/save.db";
    return "tarvik/save.db";
}

bool SqliteSaveStore::Fail(std::string_view what) {
    Log::Error("save: commit to " + _path + " failed while " + std::string(what) + ": " + sqlite3_errmsg(_db) +
               "; the changes are kept for the next commit");
    sqlite3_reset(_upsert);
    sqlite3_reset(_delete);
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqliteSaveStore::WriteChanges(std::span<const Change> changes) {
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail("starting");
    for (const Change& change : changes) {
        sqlite3_stmt* statement = change.Value != nullptr ? _upsert : _delete;
        // The key outlives the step, so SQLite need not copy it.
        if (sqlite3_bind_text(statement, 1, change.Key.data(), static_cast<int>(change.Key.size()), SQLITE_STATIC) !=
            SQLITE_OK) {
            return Fail("binding a key");
        }
        if (change.Value != nullptr) {
            sqlite3_bind_int(_upsert, 2, static_cast<int>(change.Value->Type));
            sqlite3_bind_int64(_upsert, 3, change.Value->Value);
        }
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE) return Fail(change.Value != nullptr ? "writing a value" : "deleting a value");
    }
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail("committing");
    return true;
}

} // namespace Engine
