/*
 * Tests an object that turns about y with the pointer and coasts on after the button is released.
 * A shared script supplies pointer events by frame number, and Turn steps a single frame and
 * returns its change in yaw, so the tests can check the turn frame by frame. Input sources are
 * global and are reset before and after each test.
 */
#include "view/Turntable.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Math.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using Tarvik::Turntable;

namespace {

class TurntableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        scene.Service<InputSystem>();
        Input::AddSource(script);
    }
    void TearDown() override { Input::Reset(); }
    // Runs one frame and returns how far the object turned about y in it.
    float Turn() {
        const float before = table->transform()->LocalEulerAngles().y;
        runner.StepFrames(1);
        // The shortest signed difference keeps a step across zero small: from 0 to 350 counts as
        // -10, not as 350.
        return Mathf::DeltaAngle(before, table->transform()->LocalEulerAngles().y);
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    // Declared last because it needs the scene above; member order is the order of construction.
    Turntable* table = scene.CreateWithComponent<Turntable>("Table");
};

TEST_F(TurntableTest, AReleaseCoastsWithThatFramesAxisAndDecays) {
    table->transform()->SetLocalEulerAngles({10, 0, 20});
    // "Mouse X" reads a tenth per pixel: 30 pixels in the release frame are 3.
    script->MouseMove(1, {100, 100}).MouseDown(2, 0, {100, 100}).MouseMove(3, {110, 100});
    script->MouseUp(4, 0, {140, 100});
    EXPECT_NEAR(Turn(), -10, 1e-4f) << "the pointer's first move counts from the origin";
    EXPECT_EQ(table->transform()->LocalEulerAngles().x, 0.0f) << "roll and pitch are zeroed";
    EXPECT_NEAR(Turn(), 0, 1e-4f);
    EXPECT_NEAR(Turn(), -1, 1e-4f) << "held: the axis turns, no coasting";
    float total = Turn();
    // The 30 pixels give an axis of 3, which turns the object by -3, and the coasting that starts
    // in this frame adds another -3.
    EXPECT_NEAR(total, -6, 1e-4f) << "the axis and the new coasting value";
    for (int frame = 1; frame < 300; ++frame)
        total += Turn();
    // The release frame accounts for 6 degrees, so the 299 frames after it add about 178.6.
    EXPECT_NEAR(total, -184.6f, 0.5f);
    EXPECT_NEAR(Turn(), 0, 0.01f) << "about at rest after five seconds";
}

TEST_F(TurntableTest, SwitchedOffItLeavesTheObjectAlone) {
    table->SetTurnable(false);
    table->transform()->SetLocalEulerAngles({10, 30, 0});
    // With turning on, 50 pixels would give 5 degrees and the pitch of 10 would be zeroed, so both
    // angles are checked.
    script->MouseMove(1, {0, 0}).MouseMove(2, {50, 0});
    Turn();
    Turn();
    EXPECT_NEAR(table->transform()->LocalEulerAngles().x, 10, 1e-3f);
    EXPECT_NEAR(table->transform()->LocalEulerAngles().y, 30, 1e-3f);
}

} // namespace
