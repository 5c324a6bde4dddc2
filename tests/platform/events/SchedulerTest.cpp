/*
 * Drives the scheduler by stepping a scene one frame at a time and checks which calls ran, in
 * which frame and in what order. The fixture makes its scene current, takes the scheduler from it
 * and steps the runner at 0.25 s per frame. Recorded calls append a label and a frame number to
 * one shared list, which the tests compare after stepping.
 */
#include "platform/events/Scheduler.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {
class ScheduleOwner : public Component {
    ENGINE_COMPONENT(ScheduleOwner, "Test.ScheduleOwner")
};

// Frames of 0.25 s make every due time fall on a known frame.
class SchedulerTest : public ::testing::Test {
protected:
    Scene scene;
    // Members are built in declaration order, so the scene is already current when
    // Scheduler::Current() runs two lines below.
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene, 0.25};
    Scheduler& scheduler = Scheduler::Current();
    std::vector<std::string> calls;

    void SetUp() override {
        // Frame numbers are part of the expected labels, so the shared clock has to start afresh
        // for each test.
        Time::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    /// Records the frame a call ran in.
    std::function<void()> Record(const std::string& label) {
        // The frame is read when the call runs, not when it is scheduled. The lambda keeps this,
        // so it must not run after the fixture is gone.
        return [this, label] { calls.push_back(label + "@" + std::to_string(Time::FrameCount())); };
    }
};

// At 0.25 s per frame, 0.5 s is reached in frame 2 and 3 s in frame 12, whatever the order of
// scheduling.
TEST_F(SchedulerTest, RunsOnceInTheFrameThatReachesTheDelay) {
    auto* owner = scene.CreateWithComponent<ScheduleOwner>("Owner");
    scheduler.Schedule(owner, 3.0f, Record("chest"));
    scheduler.Schedule(owner, 0.5f, Record("soon"));
    runner.StepFrames(1);
    EXPECT_TRUE(calls.empty());
    runner.StepFrames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"soon@2", "chest@12"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, RunsInTheFramePhaseAfterUpdates) {
    runner.StepFrames(1);
    std::vector<std::string> order;
    int hook = scene.AddHook(Phase::LateFrame, [&] { order.push_back("late"); });
    scheduler.Schedule(nullptr, 0.25f, [&] { order.push_back("call"); });
    runner.StepFrames(1);
    // The hook refers to a local vector while the scene outlives this body, so it is removed here.
    scene.RemoveHook(hook);
    EXPECT_EQ(order, (std::vector<std::string>{"call", "late"}));
}

TEST_F(SchedulerTest, SkipsACallWhoseOwnerIsGone) {
    auto* gone = scene.CreateWithComponent<ScheduleOwner>("Gone");
    auto* kept = scene.CreateWithComponent<ScheduleOwner>("Kept");
    scheduler.Schedule(gone, 0.5f, Record("gone"));
    scheduler.Schedule(kept, 0.5f, Record("kept"));
    // Destroyed while its call is still pending, so the owner has to be checked when the call
    // comes due.
    scene.Destroy(gone->gameObject());
    runner.StepFrames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept@2"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, CancelAndCallsMadeFromCalls) {
    auto* owner = scene.CreateWithComponent<ScheduleOwner>("Owner");
    auto cancelled = scheduler.Schedule(owner, 0.5f, Record("cancelled"));
    scheduler.Cancel(cancelled);
    // The first due call cancels the second, due in the same frame, and schedules one with no delay.
    Scheduler::CallId second = 0;
    // second is captured by reference because its id is assigned after this lambda is made; a copy
    // would hold 0.
    scheduler.Schedule(owner, 0.5f, [&] {
        calls.push_back("first");
        scheduler.Cancel(second);
        scheduler.Schedule(owner, 0.0f, Record("follow-up"));
    });
    second = scheduler.Schedule(owner, 0.5f, Record("second"));
    runner.StepFrames(4);
    // The zero-delay call was made during frame 2 and runs in frame 3, not within the same pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "follow-up@3"}));
}

TEST_F(SchedulerTest, AThrowingCallIsLoggedAndOthersRun) {
    // The throwing call comes first, so "after" shows that the pass goes on.
    scheduler.Schedule(nullptr, 0.0f, [] { throw std::runtime_error("bad call"); });
    scheduler.Schedule(nullptr, 0.0f, Record("after"));
    runner.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after@1"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "A scheduled call failed: bad call"));
}
} // namespace

ENGINE_REGISTER(ScheduleOwner)
