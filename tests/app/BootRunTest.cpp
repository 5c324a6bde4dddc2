// Runs the game program itself, headless, and reads what it logs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <array>
#include <cstdlib>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct RunResult {
    int ExitCode = -1;
    std::string Output; // stdout and stderr together
    int Count(const std::string& text) const {
        int count = 0;
        for (size_t at = Output.find(text); at != std::string::npos; at = Output.find(text, at + 1))
            ++count;
        return count;
    }
};

class BootRunTest : public ::testing::Test {
protected:
    BootRunTest() : dir(fs::temp_directory_path() / ("tarvik-boot-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~BootRunTest() override { fs::remove_all(dir); }

    // A headless run, or a window's timed picture with the offscreen video driver when picture is set.
    RunResult Tarvik(std::vector<std::string> arguments, const std::string& picture = {}) {
        if (picture.empty())
            arguments.insert(arguments.begin(), {TARVIK_BINARY, "--headless", "--save", (dir / "s.db").string()});
        else
            arguments.insert(arguments.begin(),
                             {TARVIK_BINARY, "--screenshot", picture, "--save", (dir / "s.db").string()});
        const std::string log = (dir / "log.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        RunResult run;
        pid_t pid = 0;
        if (!picture.empty()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        if (posix_spawn(&pid, TARVIK_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        run.Output = text.str();
        return run;
    }

    // The bar's fill amount in a scene dump, or nullopt when the dump holds no loading bar (the game scene).
    std::optional<double> FillAmount(const fs::path& dump) {
        std::ifstream in(dump);
        const auto document = nlohmann::json::parse(in);
        std::optional<double> fill;
        bool bar = false;
        for (const auto& object : document.at("objects"))
            for (const auto& component : object.at("components")) {
                if (component.at("type") == "LoadingBar") bar = true;
                if (object.at("path").get<std::string>().ends_with("FillImg") && component.at("type") == "Engine.Image")
                    fill = component.at("fields").at("FillAmount").get<double>();
            }
        return bar ? fill : std::nullopt;
    }

    fs::path dir;
};

// The pixels of the picture's row y, counted from its bottom edge as the UI counts it.
std::vector<std::array<int, 3>> Row(const std::string& file, int y) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
    std::vector<std::array<int, 3>> row;
    if (pixels && y < height) {
        const int top = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p =
                pixels + (static_cast<size_t>(top) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
            row.push_back({p[0], p[1], p[2]});
        }
    }
    stbi_image_free(pixels);
    return row;
}

TEST_F(BootRunTest, TheGameStartsInTheBootSceneAndSwitchesToTheGameOnce) {
    const RunResult run = Tarvik({"--seconds", "2", "--resources", TARVIK_SOURCE_RESOURCES});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Count("[info] Loaded scene \"Game\" (replacing \"Boot\")"), 1) << run.Output;
    EXPECT_EQ(run.Output.find("[info] Loaded scene"), 0u) << "before any game line:\n" << run.Output;
}

TEST_F(BootRunTest, ABarNamingNoSceneLogsOneErrorAndKeepsItsScene) {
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
    for (const char* scene : {"../Scenes/Game", "/etc/passwd", "Nothing"}) {
        SCOPED_TRACE(scene);
        const RunResult run = Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene", scene, "--seconds", "1"});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_EQ(run.Output.rfind("tarvik: cannot load the scene", 0), 0u) << "one line:\n" << run.Output;
        EXPECT_EQ(run.Count("\n"), 1) << run.Output;
    }
    const RunResult bad = Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "nan"});
    EXPECT_EQ(bad.ExitCode, 2) << bad.Output;
}

TEST_F(BootRunTest, TheBarFillsOverTwoSecondsWhileTheLoadWaits) {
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
    ASSERT_GT(row.size(), 470u);
    const std::array<int, 3> fill = row[72];
    auto isFill = [&](const std::array<int, 3>& p) {
        return std::abs(p[0] - fill[0]) + std::abs(p[1] - fill[1]) + std::abs(p[2] - fill[2]) < 24;
    };
    EXPECT_FALSE(isFill(row[66])) << "the fill starts at x = 70";
    int span = 0;
    while (70 + span < 470 && isFill(row[static_cast<size_t>(70 + span)]))
        ++span;
    EXPECT_NEAR(span, 300, 4);

    ASSERT_EQ(Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "0.5", "--seconds", "1"}, game)
                  .ExitCode,
              0);
    const auto shown = Row(game, 200);
    ASSERT_EQ(shown.size(), row.size());
    int filled = 0;
    for (int x = 70; x < 370; ++x)
        filled += isFill(shown[static_cast<size_t>(x)]) ? 1 : 0;
    EXPECT_LT(filled, 30) << "the game is shown, with no bar";
}

} // namespace
