#include "core/InstanceBehaviour.h"
#include "islands/CurrencyManager.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {
class Asker : public Tarvik::InstanceBehaviour {
    ENGINE_COMPONENT(Asker, "Bench.Asker")
public:
    Tarvik::CurrencyManager* Ask() const { return CurrencyManager(); }
};

// A manager accessor once the manager is recorded: one liveness test and a return.
void ManagerAccessorRecorded(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    scene.CreateWithComponent<Tarvik::CurrencyManager>("Currency");
    auto* asker = scene.CreateWithComponent<Asker>("Asker");
    for (auto _ : state)
        benchmark::DoNotOptimize(asker->Ask());
}
BENCHMARK(ManagerAccessorRecorded);
} // namespace
