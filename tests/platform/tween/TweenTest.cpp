/*
 * Checks single tweens from start to end: looping, pausing, restarting, killing, the loss of their
 * target, and callbacks that change the set of running tweens. Each test creates tweens on objects
 * in the fixture's scene, steps the headless runner and reads back the transform or the local
 * value being driven. Most of them use linear easing so that the expected value is simply the
 * fraction of time passed. Start values are captured at a tween's first update or at a completing
 * kill, so the order of setup, stepping and killing matters.
 */
#include "platform/tween/Tween.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenService.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { Time::Reset(); }

    float Height(GameObject* object) const { return object->transform()->LocalPosition().y; }
    Scene scene;
    ScopedCurrentScene current{scene};
    /// Frames of a quarter second: exact in binary and below the main loop's frame cap.
    HeadlessRunner runner{scene, 0.25};
};

TEST_F(TweenTest, YoyoGoesThereAndBackOverTwoLoops) {
    GameObject* object = scene.CreateGameObject("Bob");
    int steps = 0;
    int completions = 0;
    TweenHandle tween = Tween::LocalHeight(object->transform(), 10.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(2, LoopType::Yoyo)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { ++completions; });

    // Four frames climb by 2.5 to the target and four come back, because each of the two loops
    // lasts a full second.
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        runner.StepFrame(0.25);
        EXPECT_NEAR(Height(object), expected[i], 1e-4f) << "after frame " << i + 1;
        // The loops end in the fourth and eighth frames, which are i = 3 and i = 7.
        EXPECT_EQ(steps, i < 3 ? 0 : (i < 7 ? 1 : 2)) << i;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive()); // auto-kill
    // One more frame shows that the finished tween no longer writes to its object.
    runner.StepFrame(0.25);
    EXPECT_EQ(Height(object), 0.0f);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    GameObject* object = scene.CreateGameObject("Saw");
    Tween::LocalHeight(object->transform(), 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    runner.StepSeconds(0.75);
    EXPECT_NEAR(Height(object), 3.0f, 1e-4f);
    // At 1.25 s the second loop is a quarter done, so the height has dropped from the top back to
    // 1.
    runner.StepSeconds(0.5);
    EXPECT_NEAR(Height(object), 1.0f, 1e-4f);
    runner.StepSeconds(1.0);
    EXPECT_NEAR(Height(object), 1.0f, 1e-4f); // third loop
    // 3.25 s is past the end of the third loop, and the last loop holds its target instead of
    // jumping back.
    runner.StepSeconds(1.0);
    EXPECT_EQ(Height(object), 4.0f);
}

TEST_F(TweenTest, KillWithCompletionEndsAfterAllLoops) {
    struct Case {
        int loops;
        float expectedScale; // an even yoyo ends where it began
    };
    // Two yoyo loops finish back at 1.0; one or three finish at the target, 0.9.
    for (const Case c : {Case{2, 1.0f}, Case{3, 0.9f}, Case{1, 0.9f}}) {
        GameObject* button = scene.CreateGameObject("Button");
        int completions = 0;
        TweenHandle pulse = Tween::LocalScale(button->transform(), Vector3(0.9f, 0.9f, 0.9f), 0.1f)
                                .SetLoops(c.loops, LoopType::Yoyo)
                                .OnComplete([&] { ++completions; });
        // Stops inside the first loop, so the kill has to account for the rest of this loop and
        // the loops still to come.
        runner.StepFrame(0.03);
        EXPECT_GT(button->transform()->LocalScale().x, 0.9f);

        // Each round has its own button, so exactly one tween matches the target.
        EXPECT_EQ(Tween::Kill(button->transform(), true), 1);
        EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, c.expectedScale) << c.loops << " loops";
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(pulse.IsActive());
        runner.StepFrame(0.03);
        EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, c.expectedScale);
    }
}

TEST_F(TweenTest, KillWithoutCompletionStaysPutAndSkipsCallbacks) {
    GameObject* icon = scene.CreateGameObject("Icon");
    GameObject* other = scene.CreateGameObject("Other");
    bool completed = false;
    Tween::LocalHeight(icon->transform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    TweenHandle untouched = Tween::LocalHeight(other->transform(), 10.0f, 1.0f);
    runner.StepSeconds(0.5);

    // Without the second argument the tween ends where it stands, here at 5, and OnComplete is not
    // called.
    EXPECT_EQ(Tween::Kill(icon->transform()), 1);
    EXPECT_TRUE(untouched.IsActive());
    runner.StepSeconds(0.5);
    EXPECT_NEAR(Height(icon), 5.0f, 1e-4f);
    EXPECT_FALSE(completed);
    // The other object's tween has had its full second and lands exactly on the target, so the
    // kill touched only the icon's.
    EXPECT_EQ(Height(other), 10.0f);
}

TEST_F(TweenTest, KillWithCompletionOfAnUnplayedTweenCapturesAndJumps) {
    GameObject* building = scene.CreateGameObject("Building");
    building->transform()->SetLocalScale(Vector3(2, 2, 2));
    Tween::LocalScale(building->transform(), Vector3(2.2f, 2.2f, 2.2f), 0.05f).SetLoops(2, LoopType::Yoyo);
    // No frame has run, so the start is not captured yet. The kill has to take the current scale
    // of 2 first, since an even yoyo ends on that value.
    Tween::Kill(building->transform(), true);
    EXPECT_EQ(building->transform()->LocalScale(), Vector3(2, 2, 2));

    Tween::LocalScale(building->transform(), Vector3(3, 3, 3), 0.05f).Pause();
    // Being paused does not shield a tween from a completing kill; with a single loop it lands on
    // the target.
    Tween::Kill(building->transform(), true);
    EXPECT_EQ(building->transform()->LocalScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, PauseResumesWhereItStoppedAndStartValuesWaitForTheFirstUpdate) {
    GameObject* pointer = scene.CreateGameObject("Pointer");
    TweenHandle bob = Tween::Height(pointer->transform(), 10.0f, 1.0f).SetEase(Ease::Linear).Pause();
    runner.StepSeconds(0.5);
    pointer->transform()->SetPosition(Vector3(3, 2, 0)); // moved while paused: the tween starts from here
    EXPECT_FALSE(bob.IsPlaying());

    bob.Play();
    runner.StepFrame(0.25);
    // From 2 to 10, a quarter of the way is 2 + 8 * 0.25 = 4. A start captured at creation, at
    // height 0, would give 2.5 instead.
    EXPECT_NEAR(pointer->transform()->Position().y, 4.0f, 1e-4f);
    bob.Pause();
    runner.StepSeconds(1.0);
    EXPECT_NEAR(pointer->transform()->Position().y, 4.0f, 1e-4f);
    bob.Play();
    runner.StepFrame(0.25);
    // Half of the tween's own time has passed, 2 + 8 * 0.5 = 6; the second spent paused does not
    // count.
    EXPECT_NEAR(pointer->transform()->Position().y, 6.0f, 1e-4f);
    // The tween drives only the height, so the x set while it was paused is kept.
    EXPECT_FLOAT_EQ(pointer->transform()->Position().x, 3.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTween) {
    GameObject* chest = scene.CreateGameObject("Chest");
    bool completed = false;
    // Endless and without auto-kill, so in this test nothing but the loss of its target can end
    // it.
    TweenHandle bob = Tween::LocalHeight(chest->transform(), -0.5f, 2.0f)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetAutoKill(false)
                          .OnComplete([&] { completed = true; });
    float value = 0;
    // A generic tween knows only its getter and setter; the last argument is what ties its life to
    // the chest.
    TweenHandle generic = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f, chest);
    runner.StepFrame(0.1);
    ASSERT_TRUE(bob.IsActive());

    scene.Destroy(chest);
    runner.StepFrames(2);
    EXPECT_FALSE(bob.IsActive());
    EXPECT_FALSE(generic.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(scene.Service<TweenService>().Count(), 0);
    // The handles outlive their tweens, and calls on them, even a completing kill, change nothing
    // and run no callback.
    bob.Restart().Play(); // a dead handle is harmless
    bob.Kill(true);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ZeroDurationsNeverHang) {
    GameObject* object = scene.CreateGameObject("Snap");
    int done = 0;
    Tween::LocalHeight(object->transform(), 3.0f, 0.0f).OnComplete([&] { ++done; });
    int loops = 0;
    // A loop of zero length takes no time, so endless looping could go on forever within one
    // update unless the loops per update are limited.
    TweenHandle endless =
        Tween::LocalScale(object->transform(), Vector3(2, 2, 2), 0.0f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
            ++loops;
        });
    // An empty sequence also has zero length, and with endless loops it never completes, so it is
    // still active after the frames.
    SequenceHandle empty = Tween::NewSequence();
    empty.SetLoops(-1);

    runner.StepFrames(3);
    EXPECT_EQ(Height(object), 3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(loops, 3); // one loop per update
    EXPECT_EQ(endless.CompletedLoops(), 3);
    EXPECT_TRUE(empty.IsActive());

    // An endless tween has no last loop to jump to, yet a completing kill still has to return and
    // end it.
    endless.Kill(true);
    empty.Kill(true);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    GameObject* a = scene.CreateGameObject("A");
    GameObject* b = scene.CreateGameObject("B");
    TweenHandle victim = Tween::LocalHeight(b->transform(), 100.0f, 10.0f);
    TweenHandle follower;
    TweenHandle first = Tween::LocalHeight(a->transform(), 1.0f, 0.1f).OnComplete([&] {
        // Kills by target while that target's own tween is completing. If this completed it a
        // second time, the callback would call itself without end.
        Tween::Kill(a->transform(), true); // the completing tween itself is among them
        victim.Kill();
        follower = Tween::LocalHeight(a->transform(), 5.0f, 0.1f).SetEase(Ease::Linear);
    });
    runner.StepFrame(0.2);
    EXPECT_EQ(Height(a), 1.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(victim.IsActive());
    // Asserted because the checks after it depend on the tween created inside the callback.
    ASSERT_TRUE(follower.IsActive());
    EXPECT_EQ(follower.Elapsed(), 0.0); // joins the next pass

    runner.StepFrame(0.05);
    // Starts from the 1 left by the first tween and is half done after 0.05 of 0.1 s: 1 + 4 * 0.5
    // = 3.
    EXPECT_NEAR(Height(a), 3.0f, 1e-4f);
    // Only the follower is left; the completed tween and the killed one are gone from the service.
    EXPECT_EQ(scene.Service<TweenService>().Count(), 1);
}

TEST_F(TweenTest, RestartRewindsToTheCapturedStart) {
    GameObject* object = scene.CreateGameObject("Object");
    object->transform()->SetLocalPosition(Vector3(1, 1, 1));
    // Auto-kill is off so that the tween can still be restarted after it completes.
    TweenHandle move =
        Tween::LocalPosition(object->transform(), Vector3(5, 1, 1), 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    runner.StepSeconds(1.0);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_EQ(object->transform()->LocalPosition(), Vector3(5, 1, 1));

    move.Restart();
    // Restart puts the captured start back at once, before any frame is stepped.
    EXPECT_EQ(object->transform()->LocalPosition(), Vector3(1, 1, 1));
    runner.StepSeconds(0.5);
    EXPECT_NEAR(object->transform()->LocalPosition().x, 3.0f, 1e-4f);
}

TEST_F(TweenTest, RotationTakesTheShortWayAndJumpsLandOnTheEnd) {
    GameObject* lid = scene.CreateGameObject("Lid");
    // From 350 to 10 degrees the short way is 20 degrees through 0, so halfway is the identity.
    // Blending the plain angles would pass through 180.
    lid->transform()->SetLocalEulerAngles(Vector3(0, 350, 0));
    Tween::LocalRotation(lid->transform(), Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    runner.StepSeconds(0.5);
    EXPECT_LT(Quaternion::Angle(lid->transform()->LocalRotation(), Quaternion::Identity()), 0.01f);
    runner.StepSeconds(0.5);
    EXPECT_LT(Quaternion::Angle(lid->transform()->LocalRotation(), Quaternion::Euler(0, 10, 0)), 0.01f);

    GameObject* icon = scene.CreateGameObject("Icon");
    bool landed = false;
    // Two arcs share the one second, so each lasts 0.5 s: the peak comes at 0.25 s and the
    // touchdown at 0.5 s. The negative height turns the arcs downward while x moves evenly,
    // reaching 1 of 4 at the first peak.
    Tween::Jump(icon->transform(), Vector3(4, 0, 0), -2.0f, 2, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        landed = true;
    });
    runner.StepFrame(0.25);
    EXPECT_NEAR(icon->transform()->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(icon->transform()->Position().y, -2.0f, 1e-4f); // top of the first arc, bent downward
    runner.StepFrame(0.25);
    EXPECT_NEAR(icon->transform()->Position().y, 0.0f, 1e-4f); // between the arcs
    runner.StepSeconds(0.5);
    EXPECT_TRUE(landed);
    EXPECT_EQ(icon->transform()->Position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, GenericTweensOfColourAndVectors) {
    Color tint = Color::White();
    Vector2 anchored(0, 0);
    Tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::White().WithAlpha(0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(0, -10), 2.0f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    runner.StepSeconds(0.5);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
    // The target differs from the start only in alpha, so the colour channels must stay at exactly
    // 1.
    EXPECT_EQ(tint.r, 1.0f);
    runner.StepSeconds(0.5);
    // One of two seconds has passed, and InOutSine is exactly half at its midpoint, so the value
    // is -5.
    EXPECT_NEAR(anchored.y, -5.0f, 1e-4f);
    // At 3 s the second loop is at its own midpoint on the way back, which gives the same -5.
    runner.StepSeconds(2.0);
    EXPECT_NEAR(anchored.y, -5.0f, 1e-3f); // halfway back
}

} // namespace
