// Black-box runs of the gifts and the next-island offer: a save file and an input script in, a headless run,
// the save file and the log read back. The chests are reached by drags from the small islands' first view and the
// offer is priced by their sites, so they run on that resource folder.
#include "platform/save/DateTime.h"
#include "platform/serializer/JsonSerializer.h"
#include "support/IslandFixtures.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// The tests set up a save with Fixture, edit it between runs with Seed or Exec, run the program
// again and read keys back with Get. These helpers work on the file named by save, so save must be
// set before the first of them is called.
class GiftsRunTest : public ::testing::Test {
protected:
    /// A save with the first island built and saved, as a 1.5 s first run leaves it.
    void Fixture(const std::string& name) {
        save = folder / name;
        // Removed first, so that a case reusing the name begins without a save instead of
        // continuing the previous case.
        fs::remove(save);
        ASSERT_EQ(Run("--headless --seconds 1.5"), 0) << log;
    }
    int Run(const std::string& arguments) {
        const fs::path errors = folder / "stderr.txt";
        const int status =
            ProgramRun::Run(ProgramRun::Words("--scene Game --resources " + IslandFixtures::SmallIslands().string() +
                                              " " + arguments + " --save " + save.string()),
                            errors);
        // Replaced by each run, so log holds the error output of the latest run only.
        log = ProgramRun::ReadText(errors);
        return status;
    }
    int RunScript(const std::string& arguments, const std::string& script) {
        std::ofstream(folder / "input.txt") << script;
        return Run(arguments + " --input-script " + (folder / "input.txt").string());
    }
    // Runs one statement that returns no rows, such as a DELETE; a row would make the step differ
    // from SQLITE_DONE and fail. A given value is bound to the first placeholder, which SQLite
    // numbers 1.
    void Exec(const std::string& sql, std::optional<long long> value = std::nullopt) {
        sqlite3* db = nullptr;
        sqlite3_open(save.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        if (value) sqlite3_bind_int64(statement, 1, *value);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    void Seed(const std::string& key, int type, long long value) { ProgramRun::SaveFile(save).Seed(key, type, value); }
    /// The value under key, nullopt when absent.
    std::optional<long long> Get(const std::string& key) { return ProgramRun::SaveFile(save).Value(key); }
    int LinesWith(const std::string& part) const { return ProgramRun::LinesWith(log, part); }
    // The time is a count of microseconds, so an offset is simply added to it: -hours(30) takes
    // off 108,000,000,000.
    static long long LocalNow(microseconds offset = 0us) {
        return Engine::DateTime::Now().Microseconds() + offset.count();
    }
    /// The threshold of island 0: 600,000 per site of its template.
    static int Threshold() { return 600000 * IslandFixtures::SiteCount(IslandFixtures::SmallIslands(), 0); }

    // Has to stay above folder, which is initialised from it.
    ProgramRun::TempFolder temp{"tarvik-gifts-run"};
    fs::path folder = temp.Path(), save;
    std::string log;
};

} // namespace

TEST_F(GiftsRunTest, TheSessionGiftCountsTheHoursSinceTheSavedQuit) {
    struct Case {
        const char* Name;
        // The stored type code and the value: 3 for the date cases, 1 for the int case. Without a
        // pair the key stays deleted.
        std::optional<std::pair<int, long long>> QuitDate;
        int Money;
        int Warnings;
        // The store itself refuses a date outside the calendar, with its own line.
        bool OwnWarning = true;
    };
    // From 5,000 the expected gift is 100,000 for each whole hour, at least one and at most 24. So
    // 1 h 59 min counts as 1 and gives 105,000, while 30 h counts as 24 and gives 5,000 +
    // 2,400,000 = 2,405,000. A missing, future or unusable date counts as one hour.
    const Case cases[] = {
        {"key deleted", std::nullopt, 105000, 0},
        {"59 minutes ago", std::pair{3, LocalNow(-minutes(59))}, 105000, 0},
        {"1 h 59 min ago", std::pair{3, LocalNow(-hours(1) - minutes(59))}, 105000, 0},
        {"30 h ago", std::pair{3, LocalNow(-hours(30))}, 2405000, 0},
        {"3 years ago", std::pair{3, LocalNow(-hours(24 * 365 * 3))}, 2405000, 0},
        {"5 h ahead", std::pair{3, LocalNow(hours(5))}, 105000, 0},
        {"an int", std::pair{1, 5LL}, 105000, 1},
        {"before year 1", std::pair{3, -5LL}, 105000, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fixture("gift.db");
        Seed("Money", 1, 5000);
        // The fixture's own run saved a quit date, so it is deleted before the case stores its own
        // or leaves it out.
        Exec("DELETE FROM save_values WHERE key = 'QuitDate'");
        if (c.QuitDate) Seed("QuitDate", c.QuitDate->first, c.QuitDate->second);
        ASSERT_EQ(Run("--headless --seconds 1.5"), 0) << log;
        EXPECT_EQ(Get("Money"), c.Money) << log;
        EXPECT_EQ(LinesWith("[warning]"), c.Warnings) << log;
        if (c.Warnings && c.OwnWarning) {
            EXPECT_EQ(LinesWith("\"QuitDate\""), 1) << log;
        }
        // Within 60e6 microseconds, one minute, which leaves room for the time between the quit
        // and this check.
        EXPECT_NEAR(static_cast<double>(*Get("QuitDate")), static_cast<double>(LocalNow()), 60e6) << "saved at quit";
    }
    // A fresh store: the initial money and one hour.
    save = folder / "fresh.db";
    ASSERT_EQ(Run("--headless --seconds 1.5"), 0) << log;
    // 1,000 to begin with plus 100,000 for the hour.
    EXPECT_EQ(Get("Money"), 101000);
}

TEST_F(GiftsRunTest, ThePlayButtonMovesOnlyAtTheThresholdAndPhonesShowTheAdFirst) {
    // The gift panel is closed first, then the offer is opened, and only then is its play button
    // tapped.
    const std::string script = "72 tap @**/SessionGiftPanel/**/CloseBtn\n"
                               "78 tap @**/NextMapPanel/**/OpenBtn\n"
                               "90 tap @**/NextMapPanel/**/PlayBtn\n"
                               "108 quit\n";
    const int threshold = Threshold();
    struct Case {
        const char* Platform;
        int Seeded;
        int Index;
        int Money;
    };
    // A quit date of just now still brings the one-hour gift of 100,000. With four sites the
    // threshold is 2,400,000: a seed of 2,299,999 ends at 2,399,999, one short, and the island
    // stays. One more reaches the threshold exactly, which is enough to move on and leaves 1,000.
    const Case cases[] = {
        {"desktop", threshold - 100001, 0, threshold - 1},
        {"desktop", threshold - 100000, 1, 1000},
        {"android", threshold - 100000, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Platform) + " " + std::to_string(c.Seeded));
        Fixture("move.db");
        Seed("Money", 1, c.Seeded);
        Seed("QuitDate", 3, LocalNow());
        ASSERT_EQ(RunScript(std::string("--headless --seconds 2 --platform ") + c.Platform, script), 0) << log;
        EXPECT_EQ(Get("GameLevelIndex"), c.Index) << log;
        EXPECT_EQ(Get("Money"), c.Money);
        const bool android = std::string(c.Platform) == "android";
        // Android requests a second ad after showing the first, hence two loading lines there
        // against one on desktop.
        EXPECT_EQ(LinesWith("[info] Loading the interstitial ad."), android ? 2 : 1) << log;
        EXPECT_EQ(LinesWith("[info] Interstitial ad loaded with response : ResponseId: sim-1, Adapter: Simulated, "
                            "Latency: 0 ms"),
                  1);
        EXPECT_EQ(LinesWith("[info] Showing interstitial ad."), android ? 1 : 0);
        if (android) {
            // Positions in the log give the order: the first response, its showing, then the next
            // request and the second response.
            const auto showing = log.find("[info] Showing interstitial ad.");
            EXPECT_LT(log.find("ResponseId: sim-1"), showing);
            EXPECT_LT(showing, log.find("[info] Loading the interstitial ad.", showing));
            EXPECT_LT(showing, log.find("ResponseId: sim-2"));
        }
        EXPECT_EQ(LinesWith("[error]"), 0) << log;
    }
}

TEST_F(GiftsRunTest, TheLastIslandOffersNothingAndItsButtonsDoNothing) {
    Fixture("last.db");
    Seed("GameLevelIndex", 1, 99);
    Seed("Money", 1, 10000000);
    const std::string script = "78 tap @@**/NextMapPanel/**/OpenBtn\n"
                               "90 tap @@**/NextMapPanel/**/PlayBtn\n";
    ASSERT_EQ(RunScript("--headless --seconds 2", script), 0) << log;
    EXPECT_EQ(Get("GameLevelIndex"), 1) << "99 loads as the last island and stays";
    // At least the seeded amount, because a session gift may come on top; a move to another island
    // would have left far less.
    EXPECT_GE(*Get("Money"), 10000000);
}

TEST_F(GiftsRunTest, AFloatingChestTappedPaysItsRewardOnce) {
    Fixture("a.db");
    // Both runs start from the same save with the same seed, length and drag, so the difference in
    // money comes from the taps alone.
    fs::copy_file(save, folder / "b.db");
    // The first island's chests float beside the first view: a drag brings the camera over them.
    const std::string pan = "300 drag 300 500 272 467 10\n";
    ASSERT_EQ(RunScript("--headless --seed 7 --seconds 31", pan), 0) << log;
    const long long withoutTap = *Get("Money");
    save = folder / "b.db";
    ASSERT_EQ(RunScript("--headless --seed 7 --seconds 31", pan + "1832 tap @GiftChest\n1840 tap @GiftChest\n"), 0)
        << log;
    const long long paid = *Get("Money") - withoutTap;
    // One reward lies between 50,000 and 99,999. Two would come to at least 100,000, so the upper
    // bound also shows that the second tap paid nothing.
    EXPECT_GE(paid, 50000) << log;
    EXPECT_LE(paid, 99999);
}
