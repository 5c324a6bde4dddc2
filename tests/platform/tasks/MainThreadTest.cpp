/*
 * Checks that calls posted to MainThread wait in a queue until the main loop steps a frame, then
 * run on the loop's thread in posting order. The fixture attaches the queue to its scene before
 * each test, and a HeadlessRunner plays the main loop whenever a test calls StepFrames. The
 * teardown test does without the fixture because its scene has to end halfway through.
 */
#include "platform/tasks/MainThread.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Engine;

namespace {
class MainThreadTest : public ::testing::Test {
protected:
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};

    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        MainThread::Attach(scene);
    }
};

TEST_F(MainThreadTest, APostFromAnotherThreadRunsOnlyOnTheMainLoop) {
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    int ranInFrame = -1;
    std::thread worker([&] {
        MainThread::Post([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = Time::FrameCount();
        });
    });
    worker.join();
    // The join comes first, so the worker has finished and -1 shows that Post only queued the
    // call.
    EXPECT_EQ(ranInFrame, -1);
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    runner.StepFrames(1);
    EXPECT_EQ(ranOn, mainId);
    EXPECT_EQ(ranInFrame, Time::FrameCount());
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, PostsRacingTheMainLoopAllArriveInOrder) {
    // The calls touch unguarded state: only the queue's own locking keeps this free of races.
    std::vector<int> arrived;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i)
            MainThread::Post([&arrived, i] { arrived.push_back(i); });
        done = true;
    });
    while (!done)
        runner.StepFrames(1);
    worker.join();
    // The loop can see done before a frame has run the last posts. done is set after the final
    // Post, so one more frame empties the queue.
    runner.StepFrames(1);
    ASSERT_EQ(arrived.size(), 2000u);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(arrived[static_cast<size_t>(i)], i);
}

TEST_F(MainThreadTest, AThrowingPostIsLoggedAndTheRestRun) {
    int ran = 0;
    MainThread::Post([] { throw std::runtime_error("bad post"); });
    MainThread::Post([&] { ++ran; });
    runner.StepFrames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "A posted call failed: bad post"));
}

TEST(MainThreadTeardown, PostsWithoutAMainLoopAreDroppedWithAWarning) {
    Log::SetEcho(false);
    Log::ClearCapture();
    int ran = 0;
    {
        Scene scene;
        MainThread::Attach(scene);
        // Queued but never stepped: the call goes with its scene, and attaching the next scene
        // below does not bring it back.
        MainThread::Post([&] { ++ran; });
    }
    MainThread::Post([&] { ++ran; });
    EXPECT_EQ(MainThread::PendingCount(), 0u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "MainThread::Post with no main loop to run it; the call was dropped"));
    Scene next;
    HeadlessRunner runner{next};
    MainThread::Attach(next);
    runner.StepFrames(1);
    EXPECT_EQ(ran, 0);
}
} // namespace
