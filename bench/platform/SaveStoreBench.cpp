// Committing a frame's worth of changed keys through our store against the same upserts
// written straight to SQLite, on the same kind of file with the same settings.
#include "platform/base/Log.h"
#include "platform/save/SqliteSaveStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Keys written per commit, and the items counted per iteration in both benchmarks.
constexpr int KeyCount = 1000;

// Zero-padded so that the store's sorted commit order is also the order the peer uses.
std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    keys.reserve(KeyCount);
    char name[32];
    for (int i = 0; i < KeyCount; ++i) {
        // Four digits cover 0 to 999 with equal length: key 7 becomes island.0007.gold and sorts
        // before island.0010.gold, which unpadded numbers would not do.
        std::snprintf(name, sizeof name, "island.%04d.gold", i);
        keys.emplace_back(name);
    }
    return keys;
}

// Owns a temporary directory for one database. The tag keeps the two benchmarks apart and the
// process id keeps simultaneous runs apart.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* tag)
        : _path(fs::temp_directory_path() /
                ("tarvik-save-bench-" + std::string(tag) + "-" + std::to_string(getpid()))) {
        // Clears what an earlier process with the same id may have left, so the database starts
        // out empty.
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing out of the destructor.
        fs::remove_all(_path, ignored);
    }
    std::string File() const { return (_path / "save.db").string(); }

private:
    fs::path _path;
};

void SaveCommit1000_Ours(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    // Declared before the store, so it is destroyed after it and the directory is removed once the
    // store is gone.
    const ScratchFolder folder("ours");
    std::string error;
    auto store = Engine::SqliteSaveStore::Open(folder.File(), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto keys = MakeKeys();
    int counter = 0;
    for (auto _ : state) {
        // A new number each iteration gives every key a changed value, so no commit repeats what
        // the previous one stored.
        ++counter;
        for (const auto& key : keys)
            store->SaveInt(key, counter);
        if (!store->Commit()) {
            state.SkipWithError("commit failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * KeyCount);
}

void SaveCommit1000_Peer(benchmark::State& state) {
    const ScratchFolder folder("peer");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(folder.File().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        state.SkipWithError("open failed");
        return;
    }
    // The settings and table are made once, before the clock starts.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                 "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value INTEGER NOT NULL) WITHOUT ROWID; PRAGMA user_version = 1;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once and reused for all rows, so SQL parsing stays out of the loop.
    sqlite3_prepare_v3(db,
                       "INSERT INTO save_values(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    const auto keys = MakeKeys();
    int counter = 0;
    for (auto _ : state) {
        ++counter;
        // One transaction spans all 1,000 upserts. Without it SQLite would commit each row
        // separately.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& key : keys) {
            // SQLITE_STATIC makes SQLite use the key's own bytes without copying, which holds
            // because the keys vector stays unchanged throughout the loop.
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, 1);
            sqlite3_bind_int64(upsert, 3, counter);
            if (sqlite3_step(upsert) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            // A stepped statement must be reset before new values can be bound for the next key.
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * KeyCount);
    // The statement is finalized first, since sqlite3_close_v2 would otherwise put off the actual
    // close until it is.
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
}

BENCHMARK(SaveCommit1000_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveCommit1000_Peer)->Unit(benchmark::kMicrosecond);

} // namespace
