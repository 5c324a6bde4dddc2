// Runs the game program itself, headless, and reads what it logs.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int ExitCode = -1;
    std::string Output; // stdout and stderr together
    int Count(const std::string& text) const {
        int count = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (size_t at = Output.find(text); at != std::string::npos; at = Output.find(text, at + 1))
            ++count;
        return count;
    }
};

class BootRunTest : public ::testing::Test {
protected:
    // A headless run, or a window's timed picture with the offscreen video driver when picture is set.
    RunResult Tarvik(std::vector<std::string> arguments, const std::string& picture = {}) {
        // Both kinds of run get the same save path in the test's own folder, so later runs of one
        // test are handed the file of the earlier ones.
        if (picture.empty())
            arguments.insert(arguments.begin(), {"--headless", "--save", (dir / "s.db").string()});
        else
            arguments.insert(arguments.begin(), {"--screenshot", picture, "--save", (dir / "s.db").string()});
        const fs::path log = dir / "log.txt";
        RunResult run;
        run.ExitCode = ProgramRun::Run(arguments, log, ProgramRun::Stdout::WithStderr);
        // Copied out at once, because the next run of the same test logs to the same path.
        run.Output = ProgramRun::ReadText(log);
        return run;
    }

    // The bar's fill amount in a scene dump, or nullopt when the dump holds no loading bar (the game scene).
    std::optional<double> FillAmount(const fs::path& dump) {
        std::ifstream in(dump);
        const auto document = nlohmann::json::parse(in);
        // The bar component and its fill image may sit on different objects, in either order, so
        // the two are noted separately and combined after the walk.
        std::optional<double> fill;
        bool bar = false;
        for (const auto& object : document.at("objects"))
            for (const auto& component : object.at("components")) {
                if (component.at("type") == "LoadingBar") bar = true;
                if (object.at("path").get<std::string>().ends_with("FillImg") && component.at("type") == "Engine.Image")
                    fill = component.at("fields").at("FillAmount").get<double>();
            }
        // A fill image alone does not count: without a LoadingBar the answer is nullopt, which is
        // how the tests tell the game scene from the boot scene.
        return bar ? fill : std::nullopt;
    }

    // Has to stay above dir, which is initialised from it: members are built in declaration order.
    ProgramRun::TempFolder temp{"tarvik-boot"};
    fs::path dir = temp.Path();
};

// The pixels of the picture's row y, counted from its bottom edge as the UI counts it.
std::vector<std::array<int, 3>> Row(const std::string& file, int y) {
    const ProgramRun::Picture picture = ProgramRun::Picture::Read(file);
    std::vector<std::array<int, 3>> row;
    // An empty picture or a row above its top gives an empty result, so callers check the size
    // before indexing. In a picture 960 px high, y = 200 reads stored row 960 - 1 - 200 = 759.
    if (!picture.Pixels.empty() && y < picture.Height)
        for (int x = 0; x < picture.Width; ++x)
            row.push_back(picture.At(x, picture.Height - 1 - y));
    return row;
}

TEST_F(BootRunTest, TheGameStartsInTheBootSceneAndSwitchesToTheGameOnce) {
    const RunResult run = Tarvik({"--seconds", "2", "--resources", TARVIK_SOURCE_RESOURCES});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Count("[info] Loaded scene \"Game\" (replacing \"Boot\")"), 1) << run.Output;
    // find gives the first match, so 0 means that the output begins with the load line.
    EXPECT_EQ(run.Output.find("[info] Loaded scene"), 0u) << "before any game line:\n" << run.Output;
}

TEST_F(BootRunTest, ABarNamingNoSceneLogsOneErrorAndKeepsItsScene) {
    // A resource folder holding just this one scene, so the scene "Movie" named in the expected
    // error cannot be found in it.
    const fs::path resources = dir / "resources";
    fs::create_directories(resources / "Scenes" / "Dev");
    fs::copy_file(fs::path(TARVIK_TEST_DATA) / "scenes" / "LoadingBarMissing.json",
                  resources / "Scenes" / "Dev" / "LoadingBarMissing.json");
    const RunResult run =
        Tarvik({"--resources", resources.string(), "--scene", "Dev/LoadingBarMissing", "--seconds", "3"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Count("[error]"), 1) << run.Output;
    EXPECT_EQ(run.Count("[error] Scene \"Movie\" cannot be loaded: no such scene in Scenes/"), 1) << run.Output;
    EXPECT_EQ(run.Count("Loaded scene"), 0) << run.Output;
}

TEST_F(BootRunTest, AStartSceneThatIsNoSceneIsOneClearLineAndAFailure) {
    // A path that climbs out of its folder, an absolute path and a plain unknown name are all to
    // be refused in the same way.
    for (const char* scene : {"../Scenes/Game", "/etc/passwd", "Nothing"}) {
        SCOPED_TRACE(scene);
        const RunResult run = Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene", scene, "--seconds", "1"});
        EXPECT_NE(run.ExitCode, 0);
        // rfind from position 0 can match only at the very start, so this is a starts-with check;
        // the newline count below then rules out a second complete line.
        EXPECT_EQ(run.Output.rfind("tarvik: cannot load the scene", 0), 0u) << "one line:\n" << run.Output;
        EXPECT_EQ(run.Count("\n"), 1) << run.Output;
    }
    // Standard number parsing accepts "nan", so checking that the text is a number would not be
    // enough to refuse it.
    const RunResult bad = Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "nan"});
    EXPECT_EQ(bad.ExitCode, 2) << bad.Output;
}

TEST_F(BootRunTest, TheBarFillsOverTwoSecondsWhileTheLoadWaits) {
    // The load is stretched to 3 s so that the dumps at 1 s and 2.5 s both still catch the boot
    // scene. A missing bar reads as -1 and fails the comparison instead of throwing.
    ASSERT_EQ(Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "3", "--seconds", "1",
                      "--dump-scene", (dir / "d1.json").string()})
                  .ExitCode,
              0);
    // OutQuad over 2 s: half way, 1 - (1 - 1/2)^2.
    EXPECT_NEAR(FillAmount(dir / "d1.json").value_or(-1), 0.75, 0.01) << "still the boot scene";
    ASSERT_EQ(Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "3", "--seconds", "2.5",
                      "--dump-scene", (dir / "d2.json").string()})
                  .ExitCode,
              0);
    // The fill has ended by 2.5 s and rests at its final value, so the tolerance can be tighter
    // than in mid-motion.
    EXPECT_NEAR(FillAmount(dir / "d2.json").value_or(-1), 1.0, 1e-3) << "still the boot scene";
    ASSERT_EQ(
        Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--seconds", "2", "--dump-scene", (dir / "d3.json").string()})
            .ExitCode,
        0);
    EXPECT_FALSE(FillAmount(dir / "d3.json").has_value()) << "the game scene has no loading bar";
}

TEST_F(BootRunTest, ThePictureShowsThreeQuartersOfTheBarAtOneSecond) {
    const std::string bar = (dir / "bar.png").string(), game = (dir / "game.png").string();
    const RunResult run =
        Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "3", "--seconds", "1"}, bar);
    if (run.ExitCode == 2) GTEST_SKIP() << "no display for the window: " << run.Output;
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // The fill image is 400 x 20 px centred at (270, 200) from the bottom left, filled from its left edge at x = 70.
    const auto row = Row(bar, 200);
    // The loop below reads up to index 469, the last pixel of the full bar: 70 + 400 = 470.
    ASSERT_GT(row.size(), 470u);
    // The reference colour is taken from the picture itself, two pixels inside the left edge, so
    // the test does not depend on a fixed colour.
    const std::array<int, 3> fill = row[72];
    auto isFill = [&](const std::array<int, 3>& p) {
        // The three channel differences are summed: (200, 100, 50) against (210, 105, 55) gives 20
        // and still counts as fill.
        return std::abs(p[0] - fill[0]) + std::abs(p[1] - fill[1]) + std::abs(p[2] - fill[2]) < 24;
    };
    EXPECT_FALSE(isFill(row[66])) << "the fill starts at x = 70";
    int span = 0;
    while (70 + span < 470 && isFill(row[static_cast<size_t>(70 + span)]))
        ++span;
    // 0.75 of 400 px is 300, and 4 px is 0.01 of the width, the same tolerance as in the dump
    // test.
    EXPECT_NEAR(span, 300, 4);

    ASSERT_EQ(Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "0.5", "--seconds", "1"}, game)
                  .ExitCode,
              0);
    const auto shown = Row(game, 200);
    ASSERT_EQ(shown.size(), row.size());
    int filled = 0;
    // These are the 300 px that were filled in the first picture. A few may resemble the fill
    // colour by chance, so up to 29 matches are accepted.
    for (int x = 70; x < 370; ++x)
        filled += isFill(shown[static_cast<size_t>(x)]) ? 1 : 0;
    EXPECT_LT(filled, 30) << "the game is shown, with no bar";
}

} // namespace
