// The ocean gift's count, run every fixed step of the game: one 0.02 s frame holds exactly one fixed step, and
// the scene holds only the manager and its chest, so the frame is the step. Target: O(1), no allocation.
#include "support/AllocationCounter.h"
#include "core/EventManager.h"
#include "islands/Chest.h"
#include "islands/OceanGiftManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/spline/SplineRectangle.h"

#include <benchmark/benchmark.h>

namespace {

void OceanGift_FixedStep(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Tarvik::EventManager::ApplicationQuit = false;
    Engine::Time::Reset();
    Engine::Scene scene{"Ocean"};
    Engine::ScopedCurrentScene current{scene};
    Engine::HeadlessRunner runner{scene};
    Engine::GameObject* path = scene.CreateGameObject("ChestPath");
    auto* rectangle = path->AddComponent<Engine::SplineRectangle>();
    Engine::GameObject* chestObject = scene.CreateGameObject("GiftChest");
    Engine::GameObject* visible = scene.CreateGameObject("SubMain", chestObject->transform());
    auto* chest = chestObject->AddComponent<Tarvik::Chest>();
    chest->SubMain = visible;
    Engine::GameObject* managers = scene.CreateGameObject("Managers");
    managers->SetActive(false);
    auto* gift = managers->AddComponent<Tarvik::OceanGiftManager>();
    gift->BendraSpline = rectangle->GetSpline();
    gift->Rectangle = rectangle;
    gift->Chest = chest;
    // Argument 0 leaves the manager asleep: the frame's own cost and allocations, to subtract.
    managers->SetActive(state.range(0) != 0);
    runner.StepFrame(0.02);
    const std::size_t allocationsBefore = AllocationCounter::Count();
    std::int64_t steps = 0;
    for (auto _ : state) {
        runner.StepFrame(0.02);
        ++steps;
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(AllocationCounter::Count() - allocationsBefore) / static_cast<double>(steps);
    state.counters["count_s"] = gift->Count();
}
BENCHMARK(OceanGift_FixedStep)->ArgName("manager")->Arg(0)->Arg(1);

} // namespace
