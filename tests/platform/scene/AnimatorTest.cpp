#include "platform/scene/Animator.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// The states a walking and sitting unit's template describes.
std::vector<AnimatorState> UnitStates() {
    return {
        {"Idle", 0, MotionKind::None, {0, 1, 0}, 0, 1},
        {"Walking", 1, MotionKind::Bob, {0, 1, 0}, 0.2f, 0.5f},
        {"Sitting", 2, MotionKind::Lower, {0, 1, 0}, 0.4f, 0.5f},
        {"Swimming", 3, MotionKind::Sway, {0, 0, 1}, 10, 1},
        {"Spinning", 4, MotionKind::Turn, {0, 1, 0}, 90, 1},
    };
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* unit = scene.CreateGameObject("SubMain");
        unit->transform()->SetLocalPosition({1, 0, 0});
        animator = unit->AddComponent<Animator>();
        animator->States = UnitStates();
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene, 0.125};
    Animator* animator = nullptr;
};
} // namespace

TEST_F(AnimatorTest, TheIndexParameterSwitchesTheState) {
    runner.StepFrames(1);
    ASSERT_NE(animator->CurrentState(), nullptr);
    EXPECT_EQ(animator->CurrentState()->Name, "Idle");

    animator->SetInteger("Index", 1);
    runner.StepFrames(1); // the switch: the new state starts at time 0
    EXPECT_EQ(animator->CurrentState()->Name, "Walking");
    runner.StepFrames(1); // a quarter of the 0.5 s bob: at the top
    EXPECT_NEAR(animator->transform()->LocalPosition().y, 0.2f, 1e-4f);

    animator->SetInteger("Index", 2);
    runner.StepFrames(1);
    EXPECT_EQ(animator->CurrentState()->Name, "Sitting");
    EXPECT_NEAR(animator->transform()->LocalPosition().y, 0, 1e-4f) << "the bob is taken off at the switch";
    runner.StepFrames(8);
    EXPECT_NEAR(animator->transform()->LocalPosition().y, -0.4f, 1e-4f) << "lowered and staying down";
    EXPECT_NEAR(animator->transform()->LocalPosition().x, 1, 1e-5f);

    // A value no state has falls back to the default state.
    animator->SetInteger("Index", 9);
    runner.StepFrames(1);
    EXPECT_EQ(animator->CurrentState()->Name, "Idle");
    EXPECT_NEAR(animator->transform()->LocalPosition().y, 0, 1e-4f);
}

TEST_F(AnimatorTest, RotationMotionsSwayAndTurnAboutTheirAxis) {
    animator->SetInteger("Index", 3);
    runner.StepFrames(1);
    runner.StepFrames(2); // a quarter of the one-second sway: the full 10 degrees
    EXPECT_EQ(animator->transform()->LocalRotation(), Quaternion::AngleAxis(10, {0, 0, 1}));
    animator->SetInteger("Index", 4);
    runner.StepFrames(1);
    runner.StepFrames(4); // half a second at 90 degrees a second
    EXPECT_EQ(animator->transform()->LocalRotation(), Quaternion::AngleAxis(45, {0, 1, 0}));
}

TEST_F(AnimatorTest, SpeedScalesAndHoldsTheMotion) {
    animator->SetInteger("Index", 4);
    runner.StepFrames(1);
    animator->SetSpeed(2);
    runner.StepFrames(2); // 0.25 s at double speed
    EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-5f);
    animator->SetSpeed(0);
    runner.StepFrames(3);
    EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-5f);
    EXPECT_EQ(animator->transform()->LocalRotation(), Quaternion::AngleAxis(45, {0, 1, 0}));
}

TEST_F(AnimatorTest, MotionAddsToWhatGameCodeSetsAndDisablingTakesItOff) {
    animator->SetInteger("Index", 1);
    runner.StepFrames(2);
    // Game code moves the part (a fish's random depth) while it bobs; the move is kept under the motion.
    Vector3 moved = animator->transform()->LocalPosition();
    moved.y -= 3;
    animator->transform()->SetLocalPosition(moved);
    runner.StepFrames(2); // another half cycle: the bob is at its bottom
    EXPECT_NEAR(animator->transform()->LocalPosition().y, -3.2f, 1e-4f);
    animator->SetEnabled(false);
    EXPECT_NEAR(animator->transform()->LocalPosition().y, -3.0f, 1e-4f);
    EXPECT_EQ(animator->transform()->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, ParametersSetWhileInactiveAreHarmlessAndApplyOnceActive) {
    animator->gameObject()->SetActive(false);
    animator->SetInteger("Index", 2);
    animator->SetInteger("Unknown", 7);
    runner.StepFrames(3);
    EXPECT_EQ(animator->GetInteger("Index"), 2);
    EXPECT_EQ(animator->GetInteger("Never set"), 0);
    EXPECT_EQ(animator->transform()->LocalPosition(), Vector3(1, 0, 0));
    animator->gameObject()->SetActive(true);
    runner.StepFrames(1);
    EXPECT_EQ(animator->CurrentState()->Name, "Sitting");

    // An animator with no states at all stands still.
    Animator* empty = scene.CreateGameObject("Bare")->AddComponent<Animator>();
    empty->SetInteger("Index", 1);
    runner.StepFrames(1);
    EXPECT_EQ(empty->CurrentState(), nullptr);
    EXPECT_EQ(empty->transform()->LocalPosition(), Vector3::Zero());
}
