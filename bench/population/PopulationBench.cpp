// The population in the game scene on 1,000-waypoint networks: an island start playing 300 units (target: at
// most 100 ms), a purchase playing 10 units (target: at most 8 ms), and a frame of 500 moving units and 50
// tables with their guests, updates and fixed steps together (target: at most 2 ms per frame).
#include "core/EventManager.h"
#include "core/PoolTracker.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"
#include "population/Ikea.h"
#include "population/PathIE.h"
#include "population/TableWithChair.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradeManager.h"
#include "population/VisualUpgradeRootIE.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {
using Tarvik::VisualUpgradeType;

// The game scene past its first island's build, every network of the island replaced by a 1,000-waypoint
// grid (40 x 25, 4 apart, each waypoint linked to its right and lower neighbours both ways).
class PopulatedGame {
public:
    PopulatedGame() {
        Engine::Log::SetEcho(false);
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Time::Reset();
        Engine::Random::InitState(5);
        Engine::SaveStore::SetCurrent(std::make_unique<Engine::MemorySaveStore>());
        _world = std::make_unique<World>();
        Loaded = Engine::SceneLoader::Load("Scenes/Game", _world->scene).Ok();
        Frames(70);
        Map = Tarvik::MapManager::Instance()->CurrentMap.Get();
        Loaded = Loaded && Map;
        if (!Loaded) return;
        const float heights[] = {0, 0, -0.5f, -3, 40};
        for (int type = 0; type < 5; ++type) {
            auto* network = _world->scene.CreateGameObject("Grid")->AddComponent<WaypointSystem>();
            network->WaypointType = static_cast<Tarvik::WaypointType>(type);
            std::vector<Waypoint*> grid;
            for (int i = 0; i < 1000; ++i) {
                Engine::GameObject* object = _world->scene.CreateGameObject("W", network->transform());
                object->transform()->SetPosition(
                    {static_cast<float>(i % 40) * 4 - 80, heights[type], static_cast<float>(i / 40) * 4 - 50});
                grid.push_back(object->AddComponent<Waypoint>());
                network->waypoints.emplace_back(grid.back());
            }
            for (int i = 0; i < 1000; ++i) {
                auto link = [&](int j) {
                    grid[static_cast<size_t>(i)]->connections.emplace_back(grid[static_cast<size_t>(j)]);
                    grid[static_cast<size_t>(j)]->connections.emplace_back(grid[static_cast<size_t>(i)]);
                };
                if (i % 40 != 39) link(i + 1);
                if (i + 40 < 1000) link(i + 40);
            }
            Map->PathIE->WaypointSystems[static_cast<size_t>(type)] = network;
        }
    }
    ~PopulatedGame() {
        _world.reset();
        Engine::SaveStore::SetCurrent(nullptr);
    }
    void Frames(int count) { _world->runner.StepFrames(count); }

    // Makes the island's branch 0 this list of entries.
    void IslandBranch(const std::vector<VisualUpgradeType>& entries) {
        Engine::GameObject* holder = _world->scene.CreateGameObject("Root");
        auto* branch = _world->scene.CreateGameObject("Branch", holder->transform())
                           ->AddComponent<Tarvik::VisualUpgradeBranchIE>();
        branch->SetArray(entries);
        auto* root = holder->AddComponent<Tarvik::VisualUpgradeRootIE>();
        root->GetBranches();
        Map->VisualUpgradeRootIE = root;
    }
    void Play() { Tarvik::VisualUpgradeManager::Instance()->MapVisualsOnCreate(0); }
    // Every unit back to the pool, as an island switch does.
    void ReturnAll() { Tarvik::PoolTracker::Instance()->OnMapDestroyed(); }
    Engine::Scene& Scene() { return _world->scene; }

    bool Loaded = false;
    Tarvik::Map* Map = nullptr;

private:
    struct World {
        Engine::Scene scene{"Game"};
        Engine::ScopedCurrentScene current{scene};
        Engine::HeadlessRunner runner{scene};
    };
    std::unique_ptr<World> _world;
};

std::vector<VisualUpgradeType> Mixed(int count) {
    const VisualUpgradeType kinds[] = {
        VisualUpgradeType::Traveller, VisualUpgradeType::Car,    VisualUpgradeType::Boat,      VisualUpgradeType::Fish,
        VisualUpgradeType::Pickup,    VisualUpgradeType::Truck,  VisualUpgradeType::Traveller, VisualUpgradeType::Car,
        VisualUpgradeType::Plane,     VisualUpgradeType::Balloon};
    std::vector<VisualUpgradeType> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(kinds[i % 10]);
    return entries;
}

// An island start: the pooled units of the previous island come back and 300 are placed anew.
void IslandStartPopulation(benchmark::State& state) {
    PopulatedGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build its island");
    game.IslandBranch(Mixed(300));
    for (auto _ : state) {
        state.PauseTiming();
        game.ReturnAll();
        state.ResumeTiming();
        game.Play();
        Engine::Log::ClearCapture();
    }
}
BENCHMARK(IslandStartPopulation)->Unit(benchmark::kMillisecond);

// A purchase that plays a branch of 10 units on an island that already holds 300.
void PurchasePopulation(benchmark::State& state) {
    PopulatedGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build its island");
    game.IslandBranch(Mixed(300));
    game.Play();
    game.IslandBranch(Mixed(10));
    int played = 0;
    for (auto _ : state) {
        if (++played % 50 == 0) {
            state.PauseTiming();
            game.ReturnAll();
            state.ResumeTiming();
        }
        game.Play();
    }
}
BENCHMARK(PurchasePopulation)->Unit(benchmark::kMillisecond);

// One frame of 500 moving units and 50 tables with their seated guests.
void PopulationFrame(benchmark::State& state) {
    PopulatedGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build its island");
    std::vector<VisualUpgradeType> moving;
    for (int i = 0; i < 500; ++i)
        moving.push_back(i % 5 == 4 ? VisualUpgradeType::Fish
                                    : (i % 2 ? VisualUpgradeType::Car : VisualUpgradeType::Traveller));
    game.IslandBranch(moving);
    game.Play();
    const auto* original = Tarvik::Ikea::Instance()->TableWithChair.Get();
    for (int i = 0; i < 50; ++i) {
        auto* table = Tarvik::PoolTracker::Instance()->Instantiate(
            original, {static_cast<float>(i % 10) * 4 - 20, 0, static_cast<float>(i / 10) * 4},
            Engine::Quaternion::Identity());
        table->Initialize();
    }
    game.Frames(60);
    for (auto _ : state)
        game.Frames(1);
}
BENCHMARK(PopulationFrame)->Unit(benchmark::kMillisecond);

} // namespace
