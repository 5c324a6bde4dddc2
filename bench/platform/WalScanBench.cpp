// Reading a save's journal before SQLite opens it, at the size where SQLite's automatic checkpoint folds it
// into the file (1000 frames of 4 KiB): the largest journal a start normally finds.
#include "platform/save/WalScan.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// One commit per frame, written by SQLite itself, so the scan runs over real checksums.
std::vector<std::uint8_t> MakeJournal(int frames) {
    const fs::path folder = fs::temp_directory_path() / ("tarvik-walscan-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "save.db").string();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(k INTEGER PRIMARY KEY, v); "
                 "INSERT INTO t VALUES(1, 0); PRAGMA wal_checkpoint(TRUNCATE);",
                 nullptr, nullptr, nullptr);
    for (int n = 0; n < frames; ++n)
        sqlite3_exec(db, "UPDATE t SET v = v + 1", nullptr, nullptr, nullptr);
    std::ifstream file(path + "-wal", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    sqlite3_close(db);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return bytes;
}

void WalScan1000Frames(benchmark::State& state) {
    const auto journal = MakeJournal(1000);
    int commits = 0;
    for (auto _ : state) {
        const Engine::WalScan scan = Engine::ScanWal(journal);
        commits = scan.Commits;
        benchmark::DoNotOptimize(commits);
    }
    if (commits != 1000) state.SkipWithError("the journal did not hold 1000 sound commits");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(journal.size()));
}

} // namespace

BENCHMARK(WalScan1000Frames)->Unit(benchmark::kMicrosecond);
