// The development scenes of the spare camera components, played headless with scripted input.
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneManager.h"
#include "platform/vcam/OrbitalFollow.h"
#include "support/ExpectNear.h"
#include "view/DraggingManager.h"
#include "view/Turntable.h"
#include "view/WASDCameraController.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

class DevScenesTest : public ::testing::Test {
protected:
    // The clock, input and log capture are shared by the whole process, so each test clears them
    // before it loads a scene. The frame count must restart because RunTo and the scripts use
    // absolute frame numbers.
    DevScenesTest() {
        Time::Reset();
        Input::Reset();
        Camera::SetScreenSize(540, 960);
        Log::SetEcho(false);
        Log::ClearCapture();
        scene.Service<InputSystem>();
    }
    ~DevScenesTest() override { Input::Reset(); }
    void Load(std::string_view name, const char* script) {
        ASSERT_TRUE(SceneManager::LoadScene(name, scene).Ok());
        auto parsed = ScriptedInput::Parse(script);
        ASSERT_TRUE(parsed);
        Input::AddSource(std::make_shared<ScriptedInput>(std::move(*parsed)));
        // The capture was emptied in the constructor, so an error logged while the scene loads
        // fails the test even when the load itself reports success.
        for (const LogLine& line : Log::Captured())
            EXPECT_NE(line.Level, LogLevel::Error) << line.Text;
    }
    // Runs to the end of the given frame, counted from 1.
    void RunTo(int frame) { runner.StepFrames(frame - Time::FrameCount()); }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

TEST_F(DevScenesTest, TheJoystickCameraActsOnlyOnceJHasSwitchedItOn) {
    // W is pressed once before J and must move nothing. After J, 30 frames of W move the target 25
    // units, one per fixed step. The next press lasts 60 frames, which at that pace would reach
    // 75, yet the target is expected to stop at 50. Each check runs a few frames after its key is
    // let go.
    Load("Dev/JoystickCamera", "10 press W 30\n60 press J 1\n70 press W 30\n110 press W 60\n"
                               "180 press Minus 60\n250 press UpArrow 60\n");
    Transform* target = scene.Find("Target")->transform();
    auto* follow = scene.FindObjectOfType<OrbitalFollow>();
    RunTo(59);
    ExpectNear(target->Position(), Vector3::Zero());
    RunTo(105);
    EXPECT_NEAR(target->Position().z, 25, 1e-3f) << "30 frames at 60 fps are 25 fixed steps";
    RunTo(175);
    EXPECT_NEAR(target->Position().z, 50, 1e-4f);
    RunTo(245);
    EXPECT_NEAR(follow->Radius, 40, 1e-3f);
    RunTo(315);
    EXPECT_NEAR(follow->VerticalAxis.Value, -10, 1e-4f);
}

TEST_F(DevScenesTest, TheFollowerEasesTheMainCameraTowardTheCube) {
    Load("Dev/Follower", "");
    Transform* camera = Camera::Main()->transform();
    RunTo(2);
    ExpectNear(camera->Position(), {3.6f, 1.8f, 0});
    RunTo(10);
    // A fifth of the remaining gap closes per frame, so 0.8 to the tenth power, about 0.107, is
    // left after ten frames. That puts the camera near (8.93, 4.46, 0).
    const float share = 1 - std::pow(0.8f, 10.0f);
    ExpectNear(camera->Position(), {10 * share, 5 * share, 0}, 1e-3f);
}

// Both drags start inside Part0 and move straight along y, so only what lies under the pointer on
// leaving can tell them apart. The first crosses the upper edge at 225 into Part1, the second the
// lower edge at 75 into empty space.
TEST_F(DevScenesTest, TheDraggingTrackerHearsItsTwoParts) {
    // Part0 covers window pixels 195..345 by 75..225; Part1, tagged "Thumbnail", lies right above it.
    Load("Dev/Follower", "5 drag 270 150 270 300 5\n20 drag 270 150 270 20 5\n");
    auto* dragging = scene.FindObjectOfType<Tarvik::DraggingManager>();
    RunTo(12);
    EXPECT_TRUE(dragging->IsDown);
    EXPECT_FALSE(dragging->IsDragging) << "left Part0 onto a thumbnail";
    RunTo(30);
    EXPECT_TRUE(dragging->IsDragging) << "left Part0 downward onto nothing";
}

} // namespace
