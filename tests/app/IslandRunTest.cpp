// Black-box runs of the program on the real game scene: a save file in, a headless run, the save file read back.
#include "platform/serializer/JsonSerializer.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A save database in the platform's schema, with typed values (1 int, 2 bool) as the game writes them.
class SaveFile {
public:
    explicit SaveFile(fs::path path) : _path(std::move(path)) {}
    void Seed(const std::string& key, int type, long long value) {
        Exec("PRAGMA user_version=1; CREATE TABLE IF NOT EXISTS save_values(key TEXT PRIMARY KEY NOT NULL, type "
             "INTEGER NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;");
        sqlite3* db = Open();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO save_values VALUES(?, ?, ?)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, type);
        sqlite3_bind_int64(statement, 3, value);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    /// "type:value", or empty when the key is absent.
    std::string Get(const std::string& key) {
        sqlite3* db = Open();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT type, value FROM save_values WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = std::to_string(sqlite3_column_int(statement, 0)) + ":" +
                     std::to_string(sqlite3_column_int64(statement, 1));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }
    const fs::path& Path() const { return _path; }

private:
    sqlite3* Open() {
        sqlite3* db = nullptr;
        sqlite3_open(_path.c_str(), &db);
        return db;
    }
    void Exec(const char* sql) {
        sqlite3* db = Open();
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    fs::path _path;
};

struct Site {
    std::string Id, Productivity, Training;
};

// The saved-state ids of Map0's sites, read from the committed template.
std::vector<Site> Map0Sites() {
    std::string error;
    auto document = Engine::JsonSerializer::ReadFile(fs::path(TARVIK_SOURCE_RESOURCES) / "Maps/Map0.json", error);
    std::vector<Site> sites;
    for (const auto& child : (*document)["children"])
        if (child["name"] == "Sites")
            for (const auto& site : child["children"]) {
                Site ids;
                for (const auto& component : site["components"])
                    if (component["type"] == "Tarvik.Building") {
                        ids.Id = component["fields"]["Id"];
                    } else if (component["type"] == "Tarvik.BuildingUpgradeSaver") {
                        (ids.Productivity.empty() ? ids.Productivity : ids.Training) = component["fields"]["Id"];
                    }
                sites.push_back(ids);
            }
    return sites;
}

class IslandRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("tarvik-island-run-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the program headless; returns its stderr.
    std::string Run(double seconds) {
        const fs::path errors = folder / "stderr.txt";
        const std::string command = std::string(TARVIK_PROGRAM) + " --headless --seed 1 --seconds " +
                                    std::to_string(seconds) + " --save " + save.Path().string() + " 2> " +
                                    errors.string() + " > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static int LinesWith(const std::string& text, const std::string& part) {
        int count = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }

    fs::path folder;
    SaveFile save{fs::temp_directory_path() / "unused.db"};
};

} // namespace

TEST_F(IslandRunTest, AFreshRunStandsTheFirstSiteAndSavesEveryOther) {
    save = SaveFile(folder / "a.db");
    Run(2.0);
    const std::vector<Site> sites = Map0Sites();
    ASSERT_EQ(sites.size(), 5u);
    for (size_t i = 0; i < sites.size(); ++i) {
        SCOPED_TRACE("site " + std::to_string(i));
        EXPECT_EQ(save.Get(sites[i].Id + "Constructed"), i == 0 ? "2:1" : "2:0");
        EXPECT_EQ(save.Get(sites[i].Id + "_prevIndex"), "1:-2");
        EXPECT_EQ(save.Get(sites[i].Productivity), "1:0");
        EXPECT_EQ(save.Get(sites[i].Training), "1:0");
    }
}

TEST_F(IslandRunTest, StandingSitesWithAGapAreMovedToTheFrontOnce) {
    save = SaveFile(folder / "b.db");
    const std::vector<Site> sites = Map0Sites();
    save.Seed(sites[0].Id + "Constructed", 2, 1);
    save.Seed(sites[2].Id + "Constructed", 2, 1);
    save.Seed("Money", 1, 1000);
    const std::string log = Run(10.5);
    EXPECT_EQ(LinesWith(log, "the standing sites were not the first"), 1) << log;
    EXPECT_EQ(save.Get(sites[0].Id + "Constructed"), "2:1");
    EXPECT_EQ(save.Get(sites[1].Id + "Constructed"), "2:1");
    EXPECT_EQ(save.Get(sites[2].Id + "Constructed"), "2:0");
    // Two sites pay 200 a second from 2 s to 10 s, never twice. FIXME: 102,800 once the session gift is paid.
    EXPECT_EQ(save.Get("Money"), "1:2800");
}

TEST_F(IslandRunTest, SavedLevelsOutsideTheRangeAreClampedAndSavedBackClamped) {
    save = SaveFile(folder / "c.db");
    const std::vector<Site> sites = Map0Sites();
    save.Seed(sites[0].Productivity, 1, 999);
    save.Seed(sites[0].Training, 1, -3);
    Run(10.5);
    EXPECT_EQ(save.Get(sites[0].Productivity), "1:50");
    EXPECT_EQ(save.Get(sites[0].Training), "1:0");
    // Average 25 pays 2600 a second from 2 s to 10 s. FIXME: 124,400 once the session gift is paid.
    EXPECT_EQ(save.Get("Money"), "1:24400");
}
