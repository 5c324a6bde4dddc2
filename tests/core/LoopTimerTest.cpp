/*
 * Drives repeating timers frame by frame and checks when their start and end actions run and how
 * they are cancelled. The fixture puts a timer manager in the current scene, and a headless runner
 * advances time by a quarter second per frame, so four frames make one second. Cancelling, by a
 * direct kill or by the map-destroyed event, is noticed at the next update and leaves one log
 * line, which the tests count. The log and the clock are shared state and are reset before each
 * test.
 */
#include "core/LoopTimer.h"
#include "core/EventManager.h"
#include "core/LoopTimerManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using Tarvik::LoopTimer;
using Tarvik::LoopTimerManager;

namespace {
constexpr const char* Cancelled = "Loop iptal edildi.";

// Kills a timer from inside a frame's update, which a test cannot do between two steps. Target is
// read without a check, so it must be set before the next frame runs.
struct Killer : Component {
    ENGINE_COMPONENT(Killer, "Test.TimerKiller")
public:
    LoopTimer* Target = nullptr;
    void Update() override { Target->Kill(); }
};

class LoopTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        Time::Reset();
        scene.CreateWithComponent<LoopTimerManager>("Timers");
    }
    // Declared first because the two members below refer to it; members are destroyed in reverse
    // order, so the scene outlives them.
    Scene scene;
    ScopedCurrentScene current{scene};
    // 0.25 has an exact binary form, so the frame times add up without rounding error and the end
    // times can be compared with whole seconds.
    HeadlessRunner runner{scene, 0.25};
};
} // namespace
ENGINE_REGISTER(Killer)

TEST_F(LoopTimerTest, EndActionComesEveryIntervalAndNeverBeforeTheFirst) {
    std::vector<double> ends;
    LoopTimer timer(1.0f, [&] { ends.push_back(Time::GameTimeExact()); });
    runner.StepFrames(3);
    EXPECT_TRUE(ends.empty()) << "0.75 s have passed";
    runner.StepFrames(9); // up to 3 s
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_DOUBLE_EQ(ends[0], 1.0);
    EXPECT_DOUBLE_EQ(ends[1], 2.0);
    EXPECT_DOUBLE_EQ(ends[2], 3.0);
    // Three rounds have passed, yet the list holds one entry: a timer is not added again for each
    // round.
    EXPECT_EQ(LoopTimerManager::Instance()->LoopTimers.size(), 1u);
}

TEST_F(LoopTimerTest, AZeroOrNegativeIntervalEndsOncePerFrameAndTheFrameReturns) {
    for (float interval : {0.0f, -1.0f}) {
        SCOPED_TRACE(interval);
        int ends = 0;
        LoopTimer timer(interval, [&] { ++ends; });
        EXPECT_EQ(ends, 0) << "nothing ends inside the constructor";
        for (int frame = 1; frame <= 4; ++frame) {
            runner.StepFrames(1);
            EXPECT_EQ(ends, frame);
        }
        // The kill is noticed at the next update, so one more frame is stepped before the timer
        // and the counter its action refers to go out of scope.
        timer.Kill();
        runner.StepFrames(1);
    }
}

TEST_F(LoopTimerTest, StartActionRunsInsideTheConstructor) {
    int starts = 0;
    LoopTimer timer(1.0f, {}, [&] { ++starts; });
    EXPECT_EQ(starts, 1);
    runner.StepFrames(4);
    // Four frames are one full interval, so a second round has begun and run its start action. The
    // empty end action is accepted.
    EXPECT_EQ(starts, 2);
}

TEST_F(LoopTimerTest, CancellationEndsTheLoopWithOneLogLine) {
    struct Case {
        const char* name;
        bool playable;
        int framesBeforeKill;
    };
    // Two frames are half an interval, so no wait has run out when the kill comes. A timer that is
    // not playable runs no start action, yet its cancellation is logged like the others.
    for (const Case c :
         {Case{"before the first interval", true, 2}, Case{"never playable", false, 2}, Case{"at once", true, 0}}) {
        Log::ClearCapture();
        int ends = 0, starts = 0;
        LoopTimer timer(
            1.0f, [&] { ++ends; }, [&] { ++starts; }, c.playable);
        runner.StepFrames(c.framesBeforeKill);
        timer.Kill();
        EXPECT_EQ(Log::Count(LogLevel::Info, Cancelled), 0) << c.name << ": noticed only at the next update";
        // Eight frames are two seconds, long enough for two end actions if the cancelled loop were
        // still going.
        runner.StepFrames(8);
        EXPECT_EQ(ends, 0) << c.name;
        EXPECT_EQ(starts, c.playable ? 1 : 0) << c.name;
        EXPECT_EQ(Log::Count(LogLevel::Info, Cancelled), 1) << c.name;
    }
}

TEST_F(LoopTimerTest, CancelledInTheSameUpdateAsTheElapsedWaitRunsNoEndAction) {
    int ends = 0;
    LoopTimer timer(1.0f, [&] { ++ends; });
    // Stops at 0.75 s, one frame short of the interval.
    runner.StepFrames(3);
    // The wait runs out in the next frame; the kill comes first in that frame's update.
    scene.CreateWithComponent<Killer>("Killer")->Target = &timer;
    runner.StepFrames(2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Log::Count(LogLevel::Info, Cancelled), 1);
}

TEST_F(LoopTimerTest, MapDestroyedCancelsEveryTimerOnceAndLaterTimersRun) {
    int oldEnds = 0, newEnds = 0;
    LoopTimer a(1.0f, [&] { ++oldEnds; });
    LoopTimer b(1.0f, [&] { ++oldEnds; });
    EventBus::Current().Raise(Tarvik::EventManager::MapDestroyed);
    runner.StepFrames(1);
    // Raising the event again must not log the same cancellations twice: the count stays at one
    // line per timer.
    EventBus::Current().Raise(Tarvik::EventManager::MapDestroyed);
    runner.StepFrames(1);
    EXPECT_EQ(Log::Count(LogLevel::Info, Cancelled), 2);

    LoopTimer fresh(1.0f, [&] { ++newEnds; });
    runner.StepFrames(8);
    EXPECT_EQ(oldEnds, 0);
    EXPECT_EQ(newEnds, 2);
    EXPECT_EQ(LoopTimerManager::Instance()->LoopTimers.size(), 3u) << "cancelled timers stay in the list";
}
