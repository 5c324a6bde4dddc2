// The development scene of the test components, run as the program: the scene view's lines, the log and the dump.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Run has to come first in each test: Lines, Log and Dump read the files it leaves in the test's
// folder.
class DevTestComponentsRunTest : public ::testing::Test {
protected:
    // extra is appended to one command text that is then split into words, so it may carry several
    // options at once.
    int Run(const std::string& extra) {
        return ProgramRun::Run(ProgramRun::Words("--headless --save " + (dir / "s.db").string() +
                                                 " --scene Dev/TestComponents --scene-view " +
                                                 (dir / "g.jsonl").string() + " --dump-scene " +
                                                 (dir / "d.json").string() + " " + extra),
                               dir / "out.txt", ProgramRun::Stdout::WithStderr);
    }
    std::vector<json> Lines() {
        std::vector<json> lines;
        std::ifstream in(dir / "g.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }
    std::string Log() { return ProgramRun::ReadText(dir / "out.txt"); }
    // Gives the first object with this path, or null. The pointer leads into dump, so dump has to
    // be kept in a variable while it is used.
    const json* Object(const json& dump, const std::string& path) {
        for (const json& object : dump["objects"])
            if (object["path"] == path) return &object;
        return nullptr;
    }
    json Dump() {
        std::ifstream in(dir / "d.json");
        return json::parse(in);
    }
    ProgramRun::TempFolder temp{"dev-tests"};
    fs::path dir = temp.Path();
};

TEST_F(DevTestComponentsRunTest, TheSceneViewDrawsCirclesRoutesAndTheAirlineAndPlacesByTheCamera) {
    ASSERT_EQ(Run("--seconds 0.1"), 0) << Log();
    std::vector<json> circle, red, debug;
    for (const json& line : Lines()) {
        const std::vector<float> color = line["color"];
        // The kind is tested before the colour, so a debug line is never sorted by its colour.
        // Whatever is neither debug nor pure red counts as circle, so a stray line would upset the
        // count of 64.
        if (line["kind"] == "debug")
            debug.push_back(line);
        else if (color == std::vector<float>{1, 0, 0, 1})
            red.push_back(line);
        else
            circle.push_back(line);
    }
    ASSERT_EQ(circle.size(), 64u) << "none from the disabled drawer";
    // 0.627451 is 160/255 and 0.941176 is 240/255.
    EXPECT_NEAR(circle[0]["color"][0].get<float>(), 0.627451f, 1e-6f);
    EXPECT_NEAR(circle[0]["color"][2].get<float>(), 0.941176f, 1e-6f);
    // The numbers fit a circle of radius 2.5 about (3, 0, 4) in 64 steps of 2π/64 = 0.09817 rad.
    // It starts at x = 3 + 2.5 = 5.5, and the first step ends at x = 3 + 2.5 cos 0.09817 =
    // 5.48796, z = 4 + 2.5 sin 0.09817 = 4.24504.
    EXPECT_EQ(circle[0]["from"], json::array({5.5, 0.0, 4.0}));
    EXPECT_NEAR(circle[0]["to"][0].get<float>(), 5.487961f, 1e-5f);
    EXPECT_NEAR(circle[0]["to"][2].get<float>(), 4.245043f, 1e-5f);
    // The last line has to end where the first one began, which closes the circle.
    EXPECT_NEAR(circle.back()["to"][0].get<float>(), 5.5f, 1e-4f);
    EXPECT_NEAR(circle.back()["to"][2].get<float>(), 4.0f, 1e-4f);
    EXPECT_EQ(red.size(), 3u);
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0]["color"], json::array({1.0, 1.0, 1.0, 1.0}));
    // The newline belongs to the search, so a longer text that merely begins with RayTarget does
    // not match.
    EXPECT_NE(Log().find("[info] RayTarget\n"), std::string::npos);

    const json dump = Dump();
    const json* placed = Object(dump, "Tests/DirectionPositionTest");
    ASSERT_TRUE(placed);
    EXPECT_EQ((*placed)["position"], json::array({0.0, 0.0, -3.0}));
    const json* rotated = Object(dump, "SubMain");
    ASSERT_TRUE(rotated);
    EXPECT_NEAR((*rotated)["euler"][0].get<float>(), 10.0f, 1e-3f);
    EXPECT_NEAR((*rotated)["euler"][1].get<float>(), 20.0f, 1e-3f);
    EXPECT_NEAR((*rotated)["euler"][2].get<float>(), 0.0f, 1e-3f);
}

TEST_F(DevTestComponentsRunTest, TheKeysCallEveryOperation) {
    ASSERT_EQ(Run("--seed 7 --seconds 4 --input-script " + std::string(TARVIK_SOURCE_RESOURCES) +
                  "/InputScripts/DevTestComponents.txt"),
              0)
        << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("[info] 58, \n"), std::string::npos) << log;
    EXPECT_NE(log.find("[info] 3f2a9c1e-4b5d-4e6f-8a7b-9c0d1e2f3a4b, \n"), std::string::npos);
    EXPECT_NE(log.find("[info] alooo, \n"), std::string::npos);
    std::size_t duplicates = 0;
    // Each search resumes one character after the last hit, so the same message is not counted
    // twice.
    for (std::size_t at = log.find("Another instance of Tarvik.SingleTest is already exist! Destroying self...");
         at != std::string::npos; at = log.find("Another instance of Tarvik.SingleTest", at + 1))
        ++duplicates;
    EXPECT_EQ(duplicates, 1u);
    int drawn = -1;
    std::istringstream lines(log);
    // "[info] " takes 7 characters and ", " takes 2, so a length of 11 leaves exactly two for the
    // number: "[info] 73, " gives 73, as stoi stops at the comma. The last such line wins, and
    // with none drawn stays -1 and fails the range check.
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 11 && line.starts_with("[info] ") && line.ends_with(", ")) drawn = std::stoi(line.substr(7));
    EXPECT_TRUE(drawn >= 50 && drawn <= 99) << log;

    const json dump = Dump();
    bool connected = false;
    for (const json& object : dump["objects"])
        for (const json& component : object["components"]) {
            const json& fields = component["fields"];
            if (component["type"] == "Tarvik.BigNumberTest") {
                EXPECT_EQ(fields["total"], "30");
                EXPECT_EQ(fields["currentUpgrade"], 2);
            }
            if (component["type"] == "Engine.SplineConnection")
                connected = fields["SyncPosition"] == true && fields["SyncRotation"] == true;
        }
    EXPECT_TRUE(connected);
    // Only the component is gone: the object itself must still be in the dump, with an empty
    // component list.
    const json* b = Object(dump, "Tests/B");
    ASSERT_TRUE(b);
    EXPECT_TRUE((*b)["components"].empty()) << "B lost its SingleTest";
    const json* t0 = Object(dump, "T0");
    const json* t1 = Object(dump, "T1");
    ASSERT_TRUE(t0 && t1);
    // The angle is left open; only the distance of 100 from the origin in the ground plane is
    // fixed. T1 has to lie opposite: T0 at (60, 0, 80) puts T1 at x = -60, z = -80.
    const float x = (*t0)["position"][0], z = (*t0)["position"][2];
    EXPECT_NEAR(std::sqrt(x * x + z * z), 100.0f, 1e-3f);
    EXPECT_EQ((*t0)["position"][1], 0.0);
    EXPECT_NEAR((*t1)["position"][0].get<float>(), -x, 1e-4f);
    EXPECT_NEAR((*t1)["position"][2].get<float>(), -z, 1e-4f);
}

} // namespace
