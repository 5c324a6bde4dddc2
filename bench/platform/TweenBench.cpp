/*
 * Measures 10,000 endless yoyo tweens in two ways: as part of a full frame stepped by the headless
 * runner, and as direct calls to the tween service. The first includes the rest of the scene's
 * frame work, while the second bypasses the runner. Both make their scene current before creating
 * tweens and report one item per tween per iteration.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenService.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int TweenCount = 10000;

// One frame of 10,000 endless yoyo scale tweens, each on its own object, through the whole main loop.
void Tweens10k_TransformFrame(benchmark::State& state) {
    Engine::Time::Reset();
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    for (int i = 0; i < TweenCount; ++i) {
        Engine::GameObject* object = scene.CreateGameObject("Pulse");
        // The last argument grows from 0.5 to 1.4999 (0.5 + 0.0001 * 9999), so the tweens do not
        // all turn around in the same frame.
        Engine::Tween::LocalScale(object->transform(), Engine::Vector3(1.1f, 1.1f, 1.1f),
                                  0.5f + 0.0001f * static_cast<float>(i))
            .SetEase(Engine::Ease::OutCubic)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::HeadlessRunner runner(scene);
    runner.StepFrames(1);
    for (auto _ : state)
        runner.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(Tweens10k_TransformFrame);

// The tween pass alone over 10,000 generic float tweens: the cost the service adds per frame.
void Tweens10k_GenericUpdate(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    std::vector<float> values(TweenCount, 0.0f);
    for (int i = 0; i < TweenCount; ++i) {
        // The lambdas keep this pointer, so values is sized up front and must not be resized
        // afterwards.
        float* value = &values[static_cast<size_t>(i)];
        Engine::Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    auto& service = scene.Service<Engine::TweenService>();
    for (auto _ : state) {
        service.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(Tweens10k_GenericUpdate);

} // namespace
