// The program run from outside, as game checks run it: a headless or screenshot run with a save, a seed and an
// input script, judged by its exit status, its dump, its picture and its log.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const std::string TestResources = std::string(TARVIK_TEST_DATA) + "/app/Resources";

class ProgramRunTest : public ::testing::Test {
protected:
    std::string At(const std::string& name) const { return folder.At(name); }

    void WriteText(const std::string& name, const std::string& text) const { std::ofstream(At(name)) << text; }

    static std::string ReadText(const std::string& file) { return ProgramRun::ReadText(file); }

    // Runs the program with these arguments (no shell), the offscreen video driver and stderr into a file;
    // returns the exit status, or -1 when it did not exit normally.
    int Run(const std::vector<std::string>& arguments) {
        const int status = ProgramRun::Run(arguments, At("stderr.txt"));
        Stderr = ReadText(At("stderr.txt"));
        return status;
    }

    ProgramRun::TempFolder folder{"tarvik-run"};
    std::string Stderr;
};

TEST_F(ProgramRunTest, ASeededScriptedRunDumpsTheSameSceneEveryTime) {
    WriteText("script.txt",
              "10 tap 270 480\n0.5s drag 100 100 300 500 20\n1.5s hold 200 300 30\n2s path 50 50 5,5 9,0\n");
    std::vector<std::string> dumps;
    for (const char* run : {"first", "second"}) {
        // Each run starts on its own copy of the same save: a first launch, so no saved date plays a part.
        const std::string dump = At(std::string(run) + ".json");
        ASSERT_EQ(Run({"--headless", "--seconds", "3", "--seed", "77", "--save", At(std::string(run) + ".db"),
                       "--input-script", At("script.txt"), "--dump-scene", dump}),
                  0)
            << Stderr;
        dumps.push_back(ReadText(dump));
    }
    ASSERT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(ProgramRunTest, TheDumpShowsTheSceneAsTheLastFrameLeftIt) {
    ASSERT_EQ(Run({"--headless", "--seconds", "1", "--save", At("save.db"), "--resources", TestResources, "--scene",
                   "Game", "--dump-scene", At("dump.json")}),
              0)
        << Stderr;
    const auto dump = nlohmann::json::parse(ReadText(At("dump.json")));
    const nlohmann::json* spinner = nullptr;
    for (const auto& object : dump.at("objects"))
        if (object.at("path") == "Spinner") spinner = &object;
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->at("activeInHierarchy").get<bool>());
    EXPECT_TRUE(spinner->at("template").is_null());
    // The animator turns it 30 degrees a second about z (from its first update on); its stored states and its
    // run-time state are both there.
    EXPECT_NEAR(spinner->at("euler")[2].get<double>(), 30.0, 0.6);
    EXPECT_EQ(spinner->at("scale"), nlohmann::json::parse("[3.0, 3.0, 3.0]"));
    bool sawAnimator = false, sawRenderer = false;
    for (const auto& component : spinner->at("components")) {
        if (component.at("type") == "Engine.Animator") {
            sawAnimator = true;
            EXPECT_EQ(component.at("fields").at("States")[0].at("Motion"), "Turn");
            EXPECT_EQ(component.at("state").at("Speed"), 1.0);
            EXPECT_TRUE(component.at("state").at("Integers").is_array());
        }
        if (component.at("type") == "Engine.MeshRenderer") {
            sawRenderer = true;
            EXPECT_EQ(component.at("state").at("Material"), "Materials/White");
        }
    }
    EXPECT_TRUE(sawAnimator && sawRenderer);
}

TEST_F(ProgramRunTest, AScreenshotAtTwoAndAHalfSecondsShowsTheSceneMoved) {
    const std::vector<std::string> common{"--save", At("save.db"), "--resources", TestResources, "--scene", "Game"};
    auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), common.begin(), common.end());
        return Run(arguments);
    };
    const int early = run({"--screenshot", At("frame3.png")});
    if (early == 2) GTEST_SKIP() << "no display for the window: " << Stderr;
    ASSERT_EQ(early, 0) << Stderr;
    ASSERT_EQ(run({"--screenshot", At("late.png"), "--seconds", "2.5"}), 0) << Stderr;
    ASSERT_EQ(run({"--screenshot", At("again.png")}), 0) << Stderr;
    const std::string frame3 = ReadText(At("frame3.png"));
    ASSERT_FALSE(frame3.empty());
    EXPECT_EQ(ReadText(At("again.png")), frame3) << "the same frame gives the same picture";
    EXPECT_NE(ReadText(At("late.png")), frame3) << "the spinner has turned 75 degrees by 2.5 s";

    // A script takes pictures of its own frames in the same run: frame 3's is the run's frame 3.
    WriteText("script.txt", "3 screenshot \"" + At("scripted 3.png") + "\"\n");
    ASSERT_EQ(run({"--screenshot", At("end.png"), "--seconds", "0.5", "--input-script", At("script.txt")}), 0)
        << Stderr;
    EXPECT_EQ(ReadText(At("scripted 3.png")), frame3);
}

TEST_F(ProgramRunTest, AnAnchorThatCannotBeReachedEndsTheRunWithStatusThree) {
    WriteText("script.txt", "# aims at nothing\n5 tap @Nowhere\n");
    EXPECT_EQ(Run({"--headless", "--seconds", "5", "--save", At("save.db"), "--resources", TestResources, "--scene",
                   "Game", "--input-script", At("script.txt")}),
              3);
    EXPECT_NE(Stderr.find(At("script.txt") + ":2: cannot reach @Nowhere (no such object)"), std::string::npos)
        << Stderr;
}

} // namespace
