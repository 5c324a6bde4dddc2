/*
 * Runs coroutine tasks on a headless main loop and checks the exact frame in which they resume,
 * get cancelled or fail. The tasks append entries such as "end@6" to a Record, which the tests
 * compare with the expected list. UpdateProbe acts from inside a chosen frame's update, while code
 * between StepFrames calls acts between frames. The fixture resets the clock and the captured log,
 * so frame numbers and error counts start at zero for its tests.
 */
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/Waits.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {
using Record = std::vector<std::string>;

// Reads the frame count when called, so the tag names the frame in which the task reached that
// line: At("end") in frame 6 gives "end@6".
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

/// Runs a function in its Update on the frame given (0: every frame).
class UpdateProbe : public Component {
    ENGINE_COMPONENT(UpdateProbe, "Test.TaskUpdateProbe")
public:
    int OnFrame = 0;
    std::function<void()> Run;

protected:
    void Update() override {
        // Run is still empty between the component's creation and Probe filling it in, and calling
        // an empty std::function throws.
        if (Run && (OnFrame == 0 || Time::FrameCount() == OnFrame)) Run();
    }
};

// The record is kept as a pointer across the wait, so it must outlive the task. The token is
// copied into the coroutine.
Task WaitGameSeconds(Record* record, double seconds, std::stop_token token) {
    record->push_back(At("begin"));
    try {
        co_await WaitSeconds(seconds, token);
        record->push_back(At("end"));
    } catch (const OperationCanceled&) {
        record->push_back(At("cancelled"));
        throw; // the task itself must swallow this quietly
    }
}

Task CountFrames(Record* record, int frames, std::stop_token token) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame(token);
        record->push_back(At("frame"));
    }
}

// Unlike WaitGameSeconds, this swallows the cancellation itself. The flag is read again at each
// test of the condition, so it must live as long as the wait.
Task WaitWhileFlag(Record* record, const bool* flag, std::stop_token token) {
    try {
        co_await WaitWhile([flag] { return *flag; }, token);
        record->push_back(At("released"));
    } catch (const OperationCanceled&) {
        record->push_back(At("cancelled"));
    }
}

class TaskTest : public ::testing::Test {
protected:
    Scene scene;
    ScopedCurrentScene current{scene};
    // A quarter second is exact in binary, so four frames add up to exactly 1.0 and the expected
    // frame numbers do not depend on rounding.
    HeadlessRunner runner{scene, 0.25};
    Record record;

    void SetUp() override {
        Time::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    UpdateProbe* Probe(int onFrame, std::function<void()> run) {
        auto* probe = scene.CreateWithComponent<UpdateProbe>("Probe");
        probe->OnFrame = onFrame;
        probe->Run = std::move(run);
        return probe;
    }
    size_t ErrorCount() const {
        size_t count = 0;
        for (const auto& line : Log::Captured())
            if (line.Level == LogLevel::Error) ++count;
        return count;
    }
};

TEST_F(TaskTest, RunsSynchronouslyUntilItsFirstWaitAndNeverResumesInTheSamePass) {
    runner.StepFrames(1);
    CountFrames(&record, 3, {});
    EXPECT_TRUE(record.empty());
    // The call ran up to the first NextFrame and suspended there, before any push_back, so one
    // wait is registered and the record is empty.
    EXPECT_EQ(scene.Service<TaskScheduler>().WaitingCount(), 1u);
    runner.StepFrames(5);
    // Started after frame 1, the task resumes once in each of frames 2, 3 and 4. A wait begun on
    // resuming is left for the following frame, otherwise all three entries would read frame@2.
    EXPECT_EQ(record, (Record{"frame@2", "frame@3", "frame@4"}));
    EXPECT_EQ(scene.Service<TaskScheduler>().WaitingCount(), 0u);
}

// FramesAfter counts from the starting frame: Seconds divided by FrameSeconds, rounded up, and at
// least 1. For 0.3 s in frames of 0.25 s that is 1.2, so 2.
struct TimingCase {
    const char* Name;
    double Seconds;
    double FrameSeconds;
    int FramesAfter;
};

// GoogleTest finds this overload by argument lookup and uses it to show the parameter in its
// output.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.Name << ": " << c.Seconds << " s in frames of " << c.FrameSeconds << " s";
}

class WaitTiming : public TaskTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(WaitTiming, EndsInTheFrameThatCompletesTheSpan) {
    const TimingCase& c = GetParam();
    // Drives the same scene as the fixture's runner, which stays idle here, so the case alone sets
    // the frame length.
    HeadlessRunner paced{scene, c.FrameSeconds};
    paced.StepFrames(2);
    // Started inside an update, at frame 3.
    Probe(3, [&] { WaitGameSeconds(&record, c.Seconds, {}); });
    // Steps five frames past the expected end, so a late or repeated entry would show in the
    // comparison.
    paced.StepFrames(c.FramesAfter + 5);
    const std::string end = "end@" + std::to_string(3 + c.FramesAfter);
    EXPECT_EQ(record, (Record{"begin@3", end}));
}

// The names become part of the test names, so they must be unique and free of spaces. 1/60 has no
// exact binary form, so that case checks that rounding over sixty frames does not shift the end.
INSTANTIATE_TEST_SUITE_P(Cases, WaitTiming,
                         ::testing::Values(TimingCase{"OneSecondInQuarters", 1.0, 0.25, 4},
                                           TimingCase{"RoundedUpToAFrame", 0.3, 0.25, 2},
                                           TimingCase{"OneFrameExactly", 0.25, 0.25, 1},
                                           TimingCase{"SixtyFramesPerSecond", 1.0, 1.0 / 60.0, 60},
                                           TimingCase{"ZeroLastsUntilTheNextFrame", 0.0, 0.25, 1},
                                           TimingCase{"NegativeLastsUntilTheNextFrame", -2.0, 0.25, 1},
                                           TimingCase{"NotANumberLastsUntilTheNextFrame", std::nan(""), 0.25, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(TaskTest, AWaitStartedBetweenFramesCountsTheFramesAfter) {
    runner.StepFrames(2);
    WaitGameSeconds(&record, 1.0, {});
    runner.StepFrames(6);
    // The first frame counted is 3, so four quarter seconds are complete in frame 6.
    EXPECT_EQ(record, (Record{"begin@2", "end@6"}));
}

TEST_F(TaskTest, CancelledBeforeTheWaitEndsAtOnceWithoutTheContinuation) {
    std::stop_source source;
    source.request_stop();
    WaitGameSeconds(&record, 1.0, source.get_token());
    // With the stop already requested, the wait throws during the call itself, so both entries
    // carry frame 0 although no frame has been stepped.
    EXPECT_EQ(record, (Record{"begin@0", "cancelled@0"}));
    runner.StepFrames(6);
    EXPECT_EQ(record.size(), 2u);
    // WaitGameSeconds rethrows the cancellation, so this shows that it leaves the task without
    // being logged as an error.
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(TaskTest, CancelledDuringTheWaitIsNoticedInTheNextFrame) {
    std::stop_source source;
    WaitGameSeconds(&record, 1.0, source.get_token());
    runner.StepFrames(2);
    source.request_stop();
    // request_stop resumes nothing by itself; the waiting task learns of it when the next frame,
    // 3, looks at the wait.
    EXPECT_EQ(record, (Record{"begin@0"}));
    runner.StepFrames(6);
    EXPECT_EQ(record, (Record{"begin@0", "cancelled@3"}));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(TaskTest, CancellationWinsOverTheTimeRunningOutInTheSameUpdate) {
    std::stop_source source;
    runner.StepFrames(1);
    WaitGameSeconds(&record, 1.0, source.get_token());
    // The wait's time runs out in frame 5; the cancel comes in that frame's update, before the wait is looked at.
    Probe(5, [&] { source.request_stop(); });
    runner.StepFrames(8);
    EXPECT_EQ(record, (Record{"begin@1", "cancelled@5"}));
}

TEST_F(TaskTest, NextFrameAndConditionWaitsObserveCancellationToo) {
    std::stop_source frames;
    std::stop_source condition;
    bool forever = true;
    CountFrames(&record, 100, frames.get_token());
    WaitWhileFlag(&record, &forever, condition.get_token());
    runner.StepFrames(1);
    frames.request_stop();
    condition.request_stop();
    runner.StepFrames(3);
    // CountFrames does not catch the cancellation and so leaves no entry for it; the single
    // "cancelled@2" comes from WaitWhileFlag.
    EXPECT_EQ(record, (Record{"frame@1", "cancelled@2"}));
    EXPECT_EQ(scene.Service<TaskScheduler>().WaitingCount(), 0u);
}

TEST_F(TaskTest, ConditionWaitsTestOncePerFrame) {
    bool holding = false;
    WaitWhileFlag(&record, &holding, {});
    // The condition is already false when first tested, so the task never suspends and finishes
    // inside the call.
    EXPECT_EQ(record, (Record{"released@0"}));

    record.clear();
    holding = true;
    WaitWhileFlag(&record, &holding, {});
    runner.StepFrames(3);
    EXPECT_TRUE(record.empty());
    Probe(5, [&] { holding = false; });
    runner.StepFrames(3);
    // The probe clears the flag in the update of frame 5 and the task goes on in that same frame,
    // so the condition is tested after the probe's update.
    EXPECT_EQ(record, (Record{"released@5"}));
}

// The first throw happens while the caller is still inside the call, the second after a resume.
// Neither reaches the caller: the task takes the exception and logs it.
Task Failing(bool beforeWait) {
    if (beforeWait) throw std::runtime_error("failed at once");
    co_await NextFrame();
    throw std::runtime_error("failed later");
}

Task BadConditionLater(Record* record, const bool* armed) {
    co_await WaitUntil([armed]() -> bool {
        if (*armed) throw std::runtime_error("bad condition");
        return false;
    });
    record->push_back("continued");
}

TEST_F(TaskTest, FailuresOtherThanCancellationAreLogged) {
    Failing(true);
    Failing(false);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "A task failed: failed at once"));
    runner.StepFrames(2);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "A task failed: failed later"));

    bool armed = false;
    BadConditionLater(&record, &armed);
    // Armed only after the call, so the first test returns false and the throw comes from a test
    // made during a later frame.
    armed = true;
    runner.StepFrames(2);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "A task failed: bad condition"));
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(ErrorCount(), 3u);
}

TEST_F(TaskTest, RealTimeWaitsIgnoreGameTime) {
    // A lambda without captures converts to a plain function pointer. The coroutine then needs
    // nothing from the lambda object after suspending, as the record pointer is copied into its
    // own frame.
    Task (*waitReal)(Record*) = [](Record* out) -> Task {
        co_await WaitRealSeconds(0.2);
        out->push_back("real");
    };
    waitReal(&record);
    runner.StepFrames(12); // three seconds of game time, in far less real time
    EXPECT_TRUE(record.empty());
    // Longer than the 0.2 s wait on its own, so the next frame must find the time used up however
    // fast the earlier frames ran.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    runner.StepFrames(1);
    EXPECT_EQ(record, (Record{"real"}));
}

TEST_F(TaskTest, WithTheFrameClockRealTimeWaitsCountTheFramesLengths) {
    // The setting belongs to Time and not to the scene, so it is switched back at the end of the
    // test.
    Time::UseFrameClock(true);
    Task (*waitReal)(Record*) = [](Record* out) -> Task {
        co_await WaitRealSeconds(1.0);
        out->push_back("real");
    };
    waitReal(&record);
    runner.StepFrames(3);
    EXPECT_TRUE(record.empty());
    runner.StepFrames(1); // four frames of 0.25 s, however fast they ran
    EXPECT_EQ(record, (Record{"real"}));
    EXPECT_DOUBLE_EQ(Time::RealTime(), 1.0);
    Time::UseFrameClock(false);
}

// Sits in the coroutine's frame, so its destructor records the moment that frame is destroyed,
// whether or not the task ever resumed.
struct Witness {
    Record* Out;
    ~Witness() { Out->push_back("frame destroyed"); }
};

Task HoldsAWitness(Record* record) {
    Witness witness{record};
    co_await WaitSeconds(100.0);
    record->push_back("resumed");
}

TEST(TaskTeardown, PendingTasksAreDestroyedWithoutResuming) {
    // Declared outside the inner scope because the witness still writes to it while the scene is
    // being torn down.
    Record record;
    {
        Scene scene;
        ScopedCurrentScene current{scene};
        HeadlessRunner runner{scene};
        HoldsAWitness(&record);
        runner.StepFrames(3);
        EXPECT_TRUE(record.empty());
    }
    EXPECT_EQ(record, (Record{"frame destroyed"}));
}
} // namespace

ENGINE_REGISTER(UpdateProbe)
