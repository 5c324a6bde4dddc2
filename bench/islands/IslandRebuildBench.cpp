// Building the current island from its template, as an island switch does: targets 8 ms per build with the
// template cached and every site standing, 50 ms for the first build including reading the file.
#include "core/Checkpoint.h"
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
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/serializer/Resources.h"
#include "population/VisualUpgradeManager.h"

#include <benchmark/benchmark.h>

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

} // namespace
