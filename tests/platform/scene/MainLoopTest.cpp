/*
 * Steps a scene through a headless runner with chosen frame lengths, then checks how many fixed
 * steps, updates and hook calls follow and what the clocks read. StepCounter is the probe: the
 * main loop raises its counters and the tests read them back through the pointer the scene
 * returned. Time and Random hold process-wide state, so tests that depend on exact readings reset
 * or reseed them first. The random tests need no scene.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace Engine;

namespace {
class StepCounter : public Component {
    ENGINE_COMPONENT(StepCounter, "Test.StepCounter")
public:
    int Fixed = 0;
    int Frames = 0;
    float FixedDelta = 0;

protected:
    void FixedUpdate() override {
        ++Fixed;
        // Read inside the step, so it records what the clock reports there; each step overwrites
        // the value of the one before.
        FixedDelta = Time::DeltaTime();
    }
    void Update() override { ++Frames; }
};
} // namespace

TEST(MainLoopTest, FixedStepsAccumulateAcrossFrames) {
    struct Case {
        double frame;
        int frames;
        int expectedSteps;
    };
    // With a 0.02 s step, two 0.05 s frames give 2 steps with 0.01 s carried over, then 0.06 s
    // gives 3, hence 5. The 1 s frame is cut to about 0.333 s, which holds 16 whole steps.
    const Case cases[] = {
        {1.0 / 60.0, 6, 5}, // 0.1 s
        {0.02, 10, 10},
        {0.05, 2, 5},
        {1.0, 1, 16}, // a long stall counts as a third of a second
    };
    for (const auto& c : cases) {
        Time::Reset();
        Scene scene;
        auto* counter = scene.CreateWithComponent<StepCounter>("Counter");
        HeadlessRunner runner(scene, c.frame);
        runner.StepFrames(c.frames);
        EXPECT_EQ(counter->Fixed, c.expectedSteps) << "frame " << c.frame << " x" << c.frames;
        EXPECT_EQ(counter->Frames, c.frames);
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter->FixedDelta, 0.02f) << "delta reads as the fixed step";
        }
    }
}

TEST(MainLoopTest, EmptyOrBrokenFramesRunNoFixedStep) {
    Scene scene;
    auto* counter = scene.CreateWithComponent<StepCounter>("Counter");
    HeadlessRunner runner(scene);
    // NaN compares false with everything, so a plain test for dt below zero would not catch it.
    // Update still runs on these frames, which is why Frames reaches 3.
    for (double dt : {0.0, -1.0, std::nan("")})
        runner.StepFrame(dt);
    EXPECT_EQ(counter->Fixed, 0);
    EXPECT_EQ(counter->Frames, 3);
}

TEST(MainLoopTest, HooksRunInPhaseOrderAfterComponents) {
    Scene scene;
    HeadlessRunner runner(scene, 0.02);
    std::vector<std::string> order;
    scene.AddHook(Phase::EndOfFrame, [&] { order.push_back("end"); });
    // Within one phase the lower number runs first: 10 comes before 20, although 20 was added
    // first.
    scene.AddHook(
        Phase::Frame, [&] { order.push_back("frame-late"); }, 20);
    scene.AddHook(
        Phase::Frame, [&] { order.push_back("frame-early"); }, 10);
    scene.AddHook(Phase::InputSnapshot, [&] { order.push_back("input"); });
    scene.AddHook(Phase::FixedStep, [&] { order.push_back("fixed"); });
    auto removed = scene.AddHook(Phase::Render, [&] { order.push_back("render"); });
    scene.RemoveHook(removed);
    runner.StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "fixed", "frame-early", "frame-late", "end"}));
}

TEST(MainLoopTest, GameTimeAdvancesByExactFrames) {
    Time::Reset();
    Scene scene;
    HeadlessRunner runner(scene);
    // The default frame is 1/60 s, so 1.5 s makes 90 frames.
    runner.StepSeconds(1.5);
    EXPECT_NEAR(Time::GameTimeExact(), 1.5, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 90);
}

TEST(MainLoopTest, TheFrameClockMakesRealTimeWaitsEndAtKnownFrames) {
    Time::Reset();
    Time::UseFrameClock(true);
    Scene scene;
    ScopedCurrentScene current(scene);
    // 0.25 s lies below the frame cap and is exact in binary, so three frames sum to exactly 0.75.
    HeadlessRunner runner(scene, 0.25);
    runner.StepFrames(3);
    EXPECT_DOUBLE_EQ(Time::RealTime(), 0.75);
    runner.StepFrame(2.0); // a stall: game time is capped, real time is not
    EXPECT_DOUBLE_EQ(Time::RealTime(), 2.75);
    EXPECT_NEAR(Time::GameTimeExact(), 0.75 + MainLoop::MaxFrameTime, 1e-12);
    // The clock choice outlives this test, so it is put back for the tests that follow.
    Time::UseFrameClock(false);
    Time::Reset();
}

TEST(RandomTest, BoundsOfEveryDraw) {
    Random::InitState(1234);
    std::set<int> ints;
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        ints.insert(Random::Range(0, 5));
        float f = Random::Range(2.0f, 1.0f); // bounds in either order
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        float v = Random::Value();
        sawMin |= v == 0.0f;
        sawMax |= v == 1.0f;
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3, 4})) << "upper bound excluded";
    // When the upper bound is not above the lower, the integer draw returns its first argument; it
    // does not swap the two as the float draw does.
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
    // Both ends of [0, 1] are reachable; with 2^20 steps they show up within a few million draws,
    // so draw until each appears rather than trusting a lucky seed.
    for (int i = 0; i < 100000000 && !(sawMin && sawMax); ++i) {
        float v = Random::Value();
        sawMin |= v == 0.0f;
        sawMax |= v == 1.0f;
    }
    EXPECT_TRUE(sawMin && sawMax);
}

TEST(RandomTest, SeededRunsRepeatAndGuidsHaveTheirForm) {
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    std::string guid = Random::NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    for (size_t i = 0; i < guid.size(); ++i) {
        // Hyphens split the text 8-4-4-4-12; index 14 opens the third group, which carries the
        // version digit, 4 for random identifiers.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(guid[i])) && !std::isupper(guid[i]));
    }
    EXPECT_EQ(guid[14], '4');
    EXPECT_NE(Random::NewGuid(), guid);
}

ENGINE_REGISTER(StepCounter)
