#pragma once
#include "platform/save/CachedSaveStore.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// Why SqliteSaveStore::Open failed.
enum class SaveOpenFailure {
    None,
    /// Another open store (this process or another copy of the game) holds the file's lock.
    InUse,
    /// The file exists but is not a save file we can read: garbage, corrupt, another program's
    /// database, or a newer schema version.
    NotASaveFile,
    /// The folder or file cannot be created, opened or written.
    CannotWrite,
};

/// A save store kept in a SQLite file (WAL journal, table save_values, PRAGMA user_version 1).
/// Opening loads every value into memory; loads and saves touch only that cache, and Commit
/// writes the changed keys in one transaction. Closing without Commit drops uncommitted
/// changes. While open, it holds an exclusive lock on "<path>.lock" so a second opener of the
/// same file fails instead of writing beside it.
class SqliteSaveStore final : public CachedSaveStore {
public:
    /// The schema version this build writes; files with a higher PRAGMA user_version are refused.
    static constexpr int SchemaVersion = 1;

    /// Opens or creates the save file at `path`, creating its folder if missing. On failure
    /// returns null and, when given, fills `error` with a one-line reason naming the file and
    /// `failure` with its kind. Logs nothing itself. A journal whose damage would drop commits is
    /// first copied aside with the file, as "<path>.broken-YYYYMMDD-HHMMSS" and its "-wal".
    static std::unique_ptr<SqliteSaveStore> Open(const std::string& path, std::string* error,
                                                 SaveOpenFailure* failure = nullptr);
    /// Opens the save file for the game and never fails: a file that is not a readable save
    /// file is renamed to "<path>.broken-YYYYMMDD-HHMMSS" (with its -wal and -shm files) and a
    /// fresh one is made; when no file can be used at all (in use, unwritable) it logs why and
    /// returns a MemorySaveStore. Every such case writes one error line saying what happened, as
    /// does a damaged journal (see JournalReport), after which the game goes on from the file.
    static std::unique_ptr<ISaveStore> OpenOrRecover(const std::string& path);
    /// "$XDG_DATA_HOME/tarvik/save.db", else "$HOME/.local/share/tarvik/save.db", else
    /// "tarvik/save.db" under the working folder.
    static std::string DefaultPath();

    /// Closes the file and releases the lock; uncommitted changes are dropped, not written.
    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    /// The file this store writes.
    const std::string& Path() const { return _path; }
    /// One line, set at open, saying that the journal would have dropped commits, where the file and
    /// journal were copied as found and from which commit play goes on; empty for a sound journal.
    const std::string& JournalReport() const { return _journalReport; }

protected:
    bool WriteChanges(std::span<const Change> changes) override;

private:
    SqliteSaveStore(std::string path, sqlite3* db, int lockFd);

    bool Prepare(std::string* error);
    bool Fail(std::string_view what);

    std::string _path;
    std::string _journalReport;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    int _lockFd = -1;
};

} // namespace Engine
