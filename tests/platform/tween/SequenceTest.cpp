/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays it
 * forwards, backwards, again from the start or straight to its end. The tests build a sequence
 * through its handle, step the headless runner by known amounts of time, and compare object state
 * or a log of callbacks. Time moves only when the runner steps, so the expected values follow from
 * the timeline.
 */
#include "platform/tween/Tween.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the clock is reset with the scene and runner
    // already in place.
    SequenceTest() { Time::Reset(); }
    Scene scene;
    ScopedCurrentScene current{scene};
    /// Frames of a quarter second: exact in binary and below the main loop's frame cap.
    HeadlessRunner runner{scene, 0.25};
};

// The revenue figure: rise, then fade, the whole sequence eased, restarted before it ends.
TEST_F(SequenceTest, RestartOfAPausedSequenceRewindsEveryPart) {
    GameObject* money = scene.CreateGameObject("MoneyMain");
    GameObject* label = scene.CreateGameObject("MoneyTmp");
    label->SetActive(false);
    float alpha = 1.0f;
    int starts = 0;

    TweenHandle rise = Tween::LocalHeight(money->transform(), 5.0f, 1.0f).OnStart([&] {
        ++starts;
        label->SetActive(true);
    });
    TweenHandle fade = Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f, label);
    SequenceHandle sequence = Tween::NewSequence(money);
    sequence.Append(rise).Append(fade);
    // Without auto-kill the sequence stays alive after completing, which the last check relies on.
    // The ease bends the time of the whole two-second timeline, on top of the parts' own eases.
    sequence.SetEase(Ease::OutSine).SetAutoKill(false).Pause();

    runner.StepSeconds(1.0);
    EXPECT_EQ(money->transform()->LocalPosition().y, 0.0f); // created paused
    EXPECT_FALSE(label->ActiveSelf());

    sequence.Restart();
    // OutSine at 1.5 of 2 s gives sin(67.5 degrees), about 0.92, so the timeline stands near 1.85
    // s: the rise is over and the fade is under way.
    runner.StepSeconds(1.5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_FLOAT_EQ(money->transform()->LocalPosition().y, 5.0f); // OutSine passes 1 s of 2 well before 1.5 s
    EXPECT_LT(alpha, 0.5f);
    EXPECT_GT(alpha, 0.0f);

    sequence.Restart();
    // No frame has been stepped since Restart, so the rewind of both parts happens inside the
    // call.
    EXPECT_EQ(money->transform()->LocalPosition().y, 0.0f);
    EXPECT_EQ(alpha, 1.0f);
    // Eased, 0.25 s stands near 0.39 s on the timeline, still within the rise.
    runner.StepSeconds(0.25);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(alpha, 1.0f); // the fade has not begun again
    runner.StepSeconds(2.0);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_FLOAT_EQ(money->transform()->LocalPosition().y, 5.0f);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, IntervalsCallbacksAndJoinsRunInTimeOrder) {
    std::vector<std::string> log;
    GameObject* a = scene.CreateGameObject("A");
    GameObject* b = scene.CreateGameObject("B");
    SequenceHandle sequence = Tween::NewSequence();
    sequence.OnStart([&] { log.push_back("start"); });
    // The interval fills 0 to 0.5 s and both tweens run from 0.5 to 1.5 s, since Join shares the
    // start of the part appended before it. InsertCallback takes a time on the timeline, so
    // "quarter" runs first although added late, and "end" still lands at 1.5 s.
    sequence.AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Tween::LocalHeight(a->transform(), 2.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::LocalHeight(b->transform(), 4.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
        .AppendCallback([&] { log.push_back("end"); });
    sequence.OnComplete([&] { log.push_back("complete"); });

    runner.StepSeconds(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter"}));
    runner.StepSeconds(0.25);
    EXPECT_EQ(log.back(), "after interval");
    // At 1.0 s both linear tweens are halfway: 1 of 2 and 2 of 4.
    runner.StepSeconds(0.5);
    EXPECT_NEAR(a->transform()->LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(b->transform()->LocalPosition().y, 2.0f, 1e-4f);
    runner.StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "after interval", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsRepeatCallbacksAndYoyoRunsTheTimelineBack) {
    GameObject* object = scene.CreateGameObject("Object");
    int hides = 0;
    SequenceHandle restart = Tween::NewSequence();
    restart.AppendInterval(0.2f).AppendCallback([&] { ++hides; });
    restart.SetLoops(3);
    // Loops of 0.2 s end at 0.2, 0.4 and 0.6 s, so two callbacks have run by 0.5 s.
    runner.StepSeconds(0.5);
    EXPECT_EQ(hides, 2);
    runner.StepSeconds(0.5);
    EXPECT_EQ(hides, 3);
    EXPECT_FALSE(restart.IsActive());

    SequenceHandle yoyo = Tween::NewSequence(object);
    yoyo.Append(Tween::LocalHeight(object->transform(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalScale(object->transform(), Vector3(3, 3, 3), 0.5f).SetEase(Ease::Linear));
    // The second loop plays the whole timeline in reverse, so the scale is undone before the
    // height.
    yoyo.SetLoops(2, LoopType::Yoyo);
    runner.StepSeconds(1.0);
    EXPECT_EQ(object->transform()->LocalScale(), Vector3(3, 3, 3));
    // At 1.75 s the timeline has run back to 0.25 s: the scale part is fully rewound and the
    // height is halfway, at 0.5.
    runner.StepSeconds(0.75);
    EXPECT_NEAR(object->transform()->LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(object->transform()->LocalScale(), Vector3(1, 1, 1));
    runner.StepSeconds(0.25);
    EXPECT_EQ(object->transform()->LocalPosition().y, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionRunsTheRemainingCallbacks) {
    GameObject* particles = scene.CreateGameObject("SubMain");
    SequenceHandle hide = Tween::NewSequence(particles);
    hide.AppendInterval(0.2f).AppendCallback([&] { particles->SetActive(false); });
    runner.StepFrame(0.1);
    EXPECT_TRUE(particles->ActiveSelf());
    // The sequence is found through the object it was created for. Only half the interval has
    // passed, so it is the jump to the end that runs the callback.
    EXPECT_EQ(Tween::Kill(particles, true), 1);
    EXPECT_FALSE(particles->ActiveSelf());

    particles->SetActive(true);
    SequenceHandle gone = Tween::NewSequence(particles);
    gone.AppendInterval(0.2f).AppendCallback([&] { particles->SetActive(false); });
    scene.Destroy(particles);
    runner.StepFrames(30);
    EXPECT_FALSE(gone.IsActive());
    // The count covers both sequences: the one killed above and the one whose object was
    // destroyed.
    EXPECT_EQ(scene.Service<TweenService>().Count(), 0);
}

} // namespace
