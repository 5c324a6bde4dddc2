// Building the current island from its template, as an island switch does: targets 8 ms per build with the
// template cached and every site standing, 50 ms for the first build including reading the file.
#include "core/Checkpoint.h"
#include "core/CloneTools.h"
#include "core/EventManager.h"
#include "core/LoopTimerManager.h"
#include "islands/Building.h"
#include "islands/CalculationManager.h"
#include "islands/ConfigManager.h"
#include "islands/CurrencyManager.h"
#include "islands/DepotManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/MapSO.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "population/VisualUpgradeManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The managers an island build reaches, with every site of Map0 saved as standing.
struct IslandWorld {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current{scene};
    Tarvik::MapManager* maps = nullptr;

    IslandWorld() {
        Engine::Log::SetEcho(false);
        Engine::SaveStore::SetCurrent(std::make_unique<Engine::MemorySaveStore>());
        Tarvik::EventManager::ApplicationQuit = false;
        auto* map0 = Engine::Resources::Load<Tarvik::Map>("Maps/Map0");
        for (const auto& site : map0->Buildings)
            Engine::SaveStore::Current().SaveBool(site->Id + "Constructed", true);
        Engine::GameObject* managers = scene.CreateGameObject("Managers");
        managers->SetActive(false);
        managers->AddComponent<Tarvik::EventManager>();
        managers->AddComponent<Tarvik::LoopTimerManager>();
        managers->AddComponent<Tarvik::ConfigManager>();
        managers->AddComponent<Tarvik::CalculationManager>();
        auto* depot = managers->AddComponent<Tarvik::DepotManager>();
        depot->MapSos = {Engine::Resources::Load<Tarvik::MapSO>("MapSos/Map0"),
                         Engine::Resources::Load<Tarvik::MapSO>("MapSos/Map1")};
        managers->AddComponent<Tarvik::LevelIndexManager>()->MapAmount = 2;
        managers->AddComponent<Tarvik::CurrencyManager>();
        managers->AddComponent<Tarvik::VisualUpgradeManager>();
        maps = managers->AddComponent<Tarvik::MapManager>();
        managers->SetActive(true);
    }
    ~IslandWorld() {
        scene.Quit();
        Engine::SaveStore::SetCurrent(nullptr);
        Engine::Log::SetEcho(true);
    }
    // One build and the end of its frame, where the island it replaced goes.
    void Rebuild() {
        maps->CreateCurrentMap();
        scene.FlushDestroyed();
    }
};

void Island_Rebuild_Map0(benchmark::State& state) {
    IslandWorld world;
    world.Rebuild();
    for (auto _ : state) {
        world.Rebuild();
        benchmark::DoNotOptimize(world.maps->CurrentMap.Get());
    }
    state.counters["standing"] = static_cast<double>(world.maps->CurrentMap->UpgradeIndex() + 1);
}
BENCHMARK(Island_Rebuild_Map0)->Unit(benchmark::kMillisecond);

void Island_FirstLoad_Map0(benchmark::State& state) {
    IslandWorld world;
    for (auto _ : state) {
        Engine::Resources::ClearCache();
        world.Rebuild();
        benchmark::DoNotOptimize(world.maps->CurrentMap.Get());
    }
}
BENCHMARK(Island_FirstLoad_Map0)->Unit(benchmark::kMillisecond);

// The frame in which N standing buildings, all made in one frame, pay together: each payment reaches every
// building's money handler (N x N calls). The upgrade panel and its rows are not in this scene yet.
void RevenueFrame(benchmark::State& state) {
    IslandWorld world;
    const int wanted = static_cast<int>(state.range(0));
    int standing = 0;
    while (standing < wanted) {
        auto* map = Tarvik::CloneTools::InstantiateRandom<Tarvik::Map>("Maps/Map0");
        map->CreateOnStart();
        standing += map->UpgradeIndex() + 1;
    }
    Engine::HeadlessRunner runner(world.scene);
    runner.StepSeconds(0.5);
    auto* currency = Tarvik::CurrencyManager::Instance();
    long long paidInTimedFrames = 0;
    for (auto _ : state) {
        // Frames are stepped one at a time; the one in which the money moved is the paying frame, and only it
        // is timed.
        for (int frame = 0; frame < 120; ++frame) {
            const int before = currency->MoneyAmount();
            const auto start = std::chrono::steady_clock::now();
            runner.StepFrames(1);
            const auto took = std::chrono::steady_clock::now() - start;
            if (currency->MoneyAmount() != before) {
                state.SetIterationTime(std::chrono::duration<double>(took).count());
                paidInTimedFrames += currency->MoneyAmount() - before;
                break;
            }
        }
        if (currency->MoneyAmount() > 1'000'000'000) currency->RemoveMoney(currency->MoneyAmount());
    }
    state.counters["standing"] = standing;
    // 100 per standing building when the timed frame is the paying one.
    state.counters["paid_per_building"] =
        static_cast<double>(paidInTimedFrames) / static_cast<double>(state.iterations()) / standing;
}
BENCHMARK(RevenueFrame)->Arg(10)->Arg(30)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
