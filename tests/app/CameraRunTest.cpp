// Black-box runs of the program on the real game scene, judged by its scene dump: where the camera target
// stands and what size the island rig's lens has after scripted drags and pinches.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

struct Placement {
    float X = 0, Y = 0, Z = 0;
};

class CameraRunTest : public ::testing::Test {
protected:
    /// Runs a fresh headless game for seconds with this input script, and reads its scene dump.
    json Play(const std::string& name, double seconds, const std::string& script,
              const std::string& platform = "desktop") {
        // The script, dump and save all carry the run's name, so runs with different names in one
        // test do not share a save.
        const fs::path scriptFile = folder / (name + ".txt");
        std::ofstream(scriptFile) << script;
        const fs::path dump = folder / (name + ".json");
        // The seed is fixed, so two runs in one test differ by their script and not by their
        // random draws.
        const int status = ProgramRun::Run({"--headless", "--seconds", std::to_string(seconds), "--seed", "1",
                                            "--platform", platform, "--save", (folder / (name + ".db")).string(),
                                            "--input-script", scriptFile.string(), "--dump-scene", dump.string()},
                                           {});
        // A fatal assertion needs a void function, so a failed run is only recorded here and the
        // test goes on.
        EXPECT_EQ(status, 0) << name;
        return ProgramRun::ReadDump(dump);
    }

    /// The live (not template) object at this path of the dump.
    static const json* Find(const json& dump, const std::string& path) {
        // Anything but an object is answered with null, so the callers report a missing object. A
        // found object is a pointer into dump, which must outlive its use.
        if (!dump.is_object()) return nullptr;
        for (const json& object : dump["objects"])
            if (object["path"] == path && !object.value("isTemplate", false) &&
                object.value("activeInHierarchy", false))
                return &object;
        return nullptr;
    }
    static Placement Position(const json& dump, const std::string& path) {
        const json* object = Find(dump, path);
        // The failure is recorded and zeros are returned, so the remaining checks of the test
        // still run.
        if (!object) {
            ADD_FAILURE() << "no live " << path;
            return {};
        }
        const json& at = (*object)["position"];
        return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
    }
    static float LensSize(const json& dump) {
        if (const json* rig = Find(dump, "Island Rig"))
            for (const json& component : (*rig)["components"])
                if (component["type"] == "Engine.VirtualCamera")
                    return component["fields"]["Lens"]["OrthographicSize"].get<float>();
        ADD_FAILURE() << "no island rig lens";
        return 0;
    }
    /// The first island's half size, from its own template: the z of its camera clamp.
    static float HalfSize(const json& dump) { return Position(dump, "Map0/CameraClamp").Z; }

    // Has to stay above folder, which is initialised from it.
    ProgramRun::TempFolder temp{"tarvik-camera"};
    fs::path folder = temp.Path();
};

TEST_F(CameraRunTest, TheFirstIslandIsFramedOnItsNewestBuildingAndZoomedToItsSize) {
    const json dump = Play("framing", 4, "");
    const Placement site = Position(dump, "Map0/Sites/Site0");
    const Placement target = Position(dump, "CameraTarget");
    EXPECT_FLOAT_EQ(target.X, site.X);
    EXPECT_FLOAT_EQ(target.Y, 0);
    EXPECT_FLOAT_EQ(target.Z, site.Z);
    // A half size of 30 is expected to give 15; one of 4 is first raised to 5 and gives 2.5.
    EXPECT_NEAR(LensSize(dump), std::clamp(HalfSize(dump), 5.0f, 100.0f) * 0.5f, 0.01f);
}

TEST_F(CameraRunTest, DragsPastTheSquareLeaveTheTargetPinnedOnItsEdge) {
    const json once = Play("drag", 6, "300 drag 20 480 520 480 10\n");
    // The second script repeats the same drag later. If the first drag already reached the edge,
    // the repeat cannot move the target, so equal positions show that it is pinned.
    const json twice = Play("drags", 6, "300 drag 20 480 520 480 10\n320 drag 20 480 520 480 10\n");
    const Placement first = Position(once, "CameraTarget");
    const Placement second = Position(twice, "CameraTarget");
    EXPECT_FLOAT_EQ(first.X, second.X);
    EXPECT_FLOAT_EQ(first.Z, second.Z);
    // Which side is reached is left open: with a half size of 40, a target at (40, 12) and one at
    // (-7, -40) both pass.
    EXPECT_FLOAT_EQ(std::max(std::abs(first.X), std::abs(first.Z)), HalfSize(once));
}

TEST_F(CameraRunTest, PinchesStopAtTheClosestAndTheWidestZoom) {
    // The second pinch spreads further than the first, 100 to 500 against 100 to 400. Equal lens
    // sizes therefore show a limit rather than a zoom that happened to end there.
    const json wide = Play("spread4", 7, "300 pinch 270 480 100 400 1\n", "android");
    const json wider = Play("spread5", 7, "300 pinch 270 480 100 500 1\n", "android");
    EXPECT_FLOAT_EQ(LensSize(wide), LensSize(wider));
    EXPECT_NEAR(LensSize(wide), 5, 0.01f);
    const json narrow = Play("pinch4", 7, "300 pinch 270 480 400 100 1\n", "android");
    const json narrower = Play("pinch5", 7, "300 pinch 270 480 500 100 1\n", "android");
    EXPECT_FLOAT_EQ(LensSize(narrow), LensSize(narrower));
    // The widest zoom is the whole clamped half size, twice the size that the framing test expects
    // at the start: 30 for a half size of 30.
    EXPECT_NEAR(LensSize(narrow), std::clamp(HalfSize(narrow), 5.0f, 100.0f), 0.01f);
}

} // namespace
