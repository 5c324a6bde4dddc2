/*
 * Measures a frame step over many components whose update handlers only increment a counter, so
 * the dispatch itself dominates the figure.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {
class Spinner : public Engine::Component {
    ENGINE_COMPONENT(Spinner, "Bench.Spinner")
public:
    int Turns = 0;

protected:
    void Update() override { ++Turns; }
    void FixedUpdate() override { ++Turns; }
};

// One frame of the whole lifecycle dispatch over 10,000 updating components.
void LifecycleDispatch10k(benchmark::State& state) {
    Engine::Scene scene;
    for (int i = 0; i < 10000; ++i)
        scene.CreateWithComponent<Spinner>("Spinner");
    Engine::HeadlessRunner runner(scene);
    // One frame runs before timing starts, which keeps work done only on the first frame out of
    // the measured loop.
    runner.StepFrames(1);
    for (auto _ : state)
        runner.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(LifecycleDispatch10k);
} // namespace
