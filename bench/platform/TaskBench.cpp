/*
 * Times a frame in which 10,000 waiters wake and queue themselves again, once as coroutine tasks
 * and once as plain callbacks, so the two costs can be compared. Both variants step a scene
 * through a headless runner, with one untimed frame first. Every wake-up adds one to a counter
 * declared before the scene.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <stop_token>
#include <vector>

namespace {
constexpr int TaskCount = 10000;

Engine::Task EveryFrame(std::stop_token token, long* resumes) {
    for (;;) {
        co_await Engine::NextFrame(token);
        ++*resumes;
    }
}

// One frame in which 10,000 tasks waiting for the next frame are resumed and wait again.
void TaskResume10000(benchmark::State& state) {
    long resumes = 0;
    {
        Engine::Scene scene;
        Engine::ScopedCurrentScene current(scene);
        Engine::HeadlessRunner runner(scene);
        std::stop_source stop;
        for (int i = 0; i < TaskCount; ++i)
            EveryFrame(stop.get_token(), &resumes);
        runner.StepFrames(1);
        for (auto _ : state)
            runner.StepFrames(1);
        // Stop is requested while the scene and runner still exist, and one more frame runs before
        // they are destroyed.
        stop.request_stop();
        runner.StepFrames(1);
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * TaskCount);
}
BENCHMARK(TaskResume10000);

// The same frame without coroutines: 10,000 callbacks that queue themselves again for the next frame.
void TaskResume10000_CallbackPeer(benchmark::State& state) {
    long resumes = 0;
    Engine::Scene scene;
    Engine::HeadlessRunner runner(scene);
    std::vector<std::function<void()>> waiting;
    std::vector<std::function<void()>> pass;
    std::function<void()> again;
    for (int i = 0; i < TaskCount; ++i)
        waiting.push_back([&resumes, &waiting, &again] {
            ++resumes;
            waiting.push_back(again);
        });
    // Must be set before the first frame, since calling an empty std::function throws.
    again = waiting.front();
    scene.AddHook(Engine::Phase::Frame, [&] {
        // Callbacks append to waiting as they run, which could invalidate the loop's iterators
        // without the swap.
        pass.swap(waiting);
        for (auto& callback : pass)
            callback();
        pass.clear();
    });
    runner.StepFrames(1);
    for (auto _ : state)
        runner.StepFrames(1);
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * TaskCount);
}
BENCHMARK(TaskResume10000_CallbackPeer);
} // namespace
