/*
 * Tests a keyboard controller that moves a target over a bounded square and changes the yaw, pitch
 * and radius of an orbiting follow rig. The fixture wires target, rig and controller together but
 * leaves the controller switched off, so a test must call SetEnabling before keys have an effect.
 * Key presses are scripted by absolute frame number, which has to stay in step with the frames
 * already run.
 */
#include "view/WASDCameraController.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Scene.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using Tarvik::WASDCameraController;

namespace {

// One frame is one fixed step here, so frame counts are joystick steps.
class WASDCameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        scene.Service<InputSystem>();
        target = scene.CreateGameObject("Target")->transform();
        follow = scene.CreateWithComponent<OrbitalFollow>("Rig");
        follow->Radius = 30;
        controller = scene.CreateWithComponent<WASDCameraController>("Joystick");
        controller->Target = target;
        controller->MirvexOrbitalFollow = follow;
        Input::AddSource(script);
    }
    void TearDown() override { Input::Reset(); }
    // Holds a key for this many steps, starting with the next one, and runs them.
    void Hold(KeyCode key, int steps) {
        script->Press(frame + 1, key, steps);
        // The extra frame lets the release take effect before the next key. After holding for 25
        // steps, 26 frames have run, so the next press starts in frame 27.
        runner.StepFrames(steps + 1);
        frame += steps + 1;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene, 0.02};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    int frame = 0;
    Transform* target = nullptr;
    OrbitalFollow* follow = nullptr;
    WASDCameraController* controller = nullptr;
};

TEST_F(WASDCameraControllerTest, SwitchedOffNothingChanges) {
    Hold(KeyCode::W, 10);
    Hold(KeyCode::E, 10);
    Hold(KeyCode::Minus, 10);
    EXPECT_EQ(target->Position(), Vector3::Zero());
    EXPECT_EQ(follow->Radius, 30.0f);
    EXPECT_EQ(follow->HorizontalAxis.Value, 0.0f);
}

TEST_F(WASDCameraControllerTest, EachStepMovesOneUnitWithinTheSquareAndTheRanges) {
    controller->SetEnabling(true);
    Hold(KeyCode::W, 25);
    EXPECT_NEAR(target->Position().z, 25, 1e-3f);
    // 25 + 50 would be 75, so the edge at 50 does the stopping.
    Hold(KeyCode::W, 50);
    EXPECT_NEAR(target->Position().z, 50, 1e-4f) << "clamped to the square";

    // 50 steps widen the radius from 30 to 40, or 0.2 per step. The next 350 would reach 110 and
    // stop at 100; 500 steps back would reach 0 and stop at 20.
    Hold(KeyCode::Minus, 50);
    EXPECT_NEAR(follow->Radius, 40, 1e-3f);
    Hold(KeyCode::Minus, 350);
    EXPECT_NEAR(follow->Radius, 100, 1e-4f);
    Hold(KeyCode::Equals, 500);
    EXPECT_NEAR(follow->Radius, 20, 1e-4f);

    Hold(KeyCode::UpArrow, 50);
    EXPECT_NEAR(follow->VerticalAxis.Value, -10, 1e-4f) << "the follow's own range as read before the first frame";
    Hold(KeyCode::DownArrow, 100);
    EXPECT_NEAR(follow->VerticalAxis.Value, 45, 1e-4f);

    // Switching off keeps every value; switching on again goes on from them.
    controller->SetEnabling(false);
    // Steps made while switched off are not saved up: only the later ten count, which gives 50 -
    // 10 = 40.
    Hold(KeyCode::S, 10);
    EXPECT_NEAR(target->Position().z, 50, 1e-4f);
    controller->SetEnabling(true);
    Hold(KeyCode::S, 10);
    EXPECT_NEAR(target->Position().z, 40, 1e-3f);
}

TEST_F(WASDCameraControllerTest, TheMoveDirectionIsNormalizedAndFollowsTheYaw) {
    controller->SetEnabling(true);
    // Frame numbers are written by hand here because Hold is not used: each press must name the
    // frame after those already stepped, so 2 + 2 + 91 frames lead to 96 below.
    script->Press(1, KeyCode::W, 1).Press(1, KeyCode::D, 1);
    runner.StepFrames(2);
    ExpectNear(target->Position(), {std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 1e-4f);

    // Half a unit from the edge, a full step would end at 50.5 and is cut to 50, while the height
    // of 3 is kept.
    target->SetPosition({49.5f, 3, 0});
    script->Press(3, KeyCode::D, 1);
    runner.StepFrames(2);
    ExpectNear(target->Position(), {50, 3, 0}, 1e-4f);

    target->SetPosition({0, 0, 0});
    // One step turns by one degree, so 90 steps make the quarter turn that the next move relies
    // on.
    script->Press(5, KeyCode::E, 90);
    runner.StepFrames(91);
    EXPECT_NEAR(follow->HorizontalAxis.Value, 90, 1e-3f);
    EXPECT_NEAR(target->EulerAngles().y, 90, 1e-3f);
    script->Press(96, KeyCode::W, 1);
    runner.StepFrames(2);
    ExpectNear(target->Position(), {1, 0, 0}, 1e-4f); // forward after a quarter turn is +x
}

TEST_F(WASDCameraControllerTest, MissingTargetOrFollowIsReportedAndLeftAlone) {
    auto* bare = scene.CreateWithComponent<WASDCameraController>("Bare");
    std::vector<std::string> missing;
    bare->MissingEditorData(missing);
    EXPECT_EQ(missing, (std::vector<std::string>{"Target", "MirvexOrbitalFollow"}));
    bare->SetEnabling(true);
    // The fixture's own controller is still off, so the same key must not move the target through
    // it either.
    Hold(KeyCode::W, 3); // no crash
    EXPECT_EQ(target->Position(), Vector3::Zero());
}

} // namespace
