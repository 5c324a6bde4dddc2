// The largest shipped island played out: every site standing, every track at 50, every branch played and
// every unit moving, in the game scene as the player runs it (headless, the render list built, no GPU).
#include "LargestIsland.h"
#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/StreamingManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/render/RenderSystem.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"
#include "support/AllocationCounter.h"
#include "support/IslandSaves.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <time.h>

namespace {
// The calling thread's CPU seconds: the machine is shared, so the wall clock also counts the time others took.
double ThreadSeconds() {
    timespec clock{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &clock);
    return static_cast<double>(clock.tv_sec) + static_cast<double>(clock.tv_nsec) * 1e-9;
}

// A save in which every shipped island has every site standing and every track at 50.
std::unique_ptr<Engine::MemorySaveStore> FullSave(int current, int islands) {
    auto store = std::make_unique<Engine::MemorySaveStore>();
    for (int i = 0; i < islands; ++i) {
        auto* island = Engine::Resources::Load<Tarvik::Map>(Tarvik::MapManager::TemplatePath(i));
        if (island) IslandSaves::FullyBuilt(*store, *island);
    }
    store->SaveInt(std::string(Tarvik::LevelIndexManager::SaveKey), current);
    store->SaveInt("Money", 3000000);
    return store;
}

// The game scene on a fully built and populated island (by default the largest), a few seconds into the run.
class FullGame {
public:
    explicit FullGame(int island = -1) {
        Engine::Log::SetEcho(false);
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Time::Reset();
        Engine::Random::InitState(7);
        Island = LargestIsland::Find();
        if (island >= 0) Island.Index = island;
        Engine::SaveStore::SetCurrent(FullSave(Island.Index, Island.Count));
        _world = std::make_unique<World>();
        Loaded = Engine::SceneLoader::Load("Scenes/Game", _world->scene).Ok();
        Frames(60 * 5);
        auto* map = Tarvik::MapManager::Instance()->CurrentMap.Get();
        Loaded = Loaded && map && map->AllBuildingsConstructed() &&
                 Tarvik::LevelIndexManager::Instance()->CurrentIndex() == Island.Index;
    }
    ~FullGame() {
        _world.reset();
        Engine::SaveStore::SetCurrent(nullptr);
    }
    void Frames(int count) { _world->runner.StepFrames(count); }
    Engine::Scene& Scene() { return _world->scene; }

    bool Loaded = false;
    LargestIsland Island;

private:
    struct World {
        Engine::Scene scene{"Game"};
        Engine::ScopedCurrentScene current{scene};
        Engine::HeadlessRunner runner{scene};
    };
    std::unique_ptr<World> _world;
};

// One frame of 1/60 s on the full island (target: 5,000 frames a second, no allocation in a steady frame).
// An event may allocate (a gift chest surfacing, every half minute or more); the frames between events must not,
// so the run fails when more than one frame in a hundred allocates.
void Scenario_FullIsland(benchmark::State& state) {
    FullGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build the full island");
    const size_t before = AllocationCounter::Count();
    size_t allocating = 0;
    for (auto _ : state) {
        const size_t start = AllocationCounter::Count();
        game.Frames(1);
        if (AllocationCounter::Count() != start) ++allocating;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(AllocationCounter::Count() - before) / frames;
    state.counters["allocating_frames"] = static_cast<double>(allocating);
    if (static_cast<double>(allocating) > frames / 100) {
        const std::string fault = "steady frames allocate: " + std::to_string(allocating) + " of " +
                                  std::to_string(state.iterations()) + " frames made heap allocations";
        state.SkipWithError(fault.c_str());
    }
    state.counters["frames/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["objects"] = static_cast<double>(game.Scene().ObjectCount());
    state.counters["instances"] =
        static_cast<double>(game.Scene().Service<Engine::RenderSystem>().LastList().InstanceCount());
    state.counters["target_frames/s"] = 5000;
}
BENCHMARK(Scenario_FullIsland)->Unit(benchmark::kMicrosecond);

// The frame of an island switch between fully built islands, both templates cached: "MapDestroyed", the
// pool's returns, the build and the replay of every branch (target: 8 ms). The largest island is the last,
// which the game never leaves, so the argument picks the switch: 0 for the one before it to the largest, 1
// for the largest torn down and built again in one frame (the streaming decision on the island on show).
void Scenario_IslandSwitch_Full(benchmark::State& state) {
    const LargestIsland largest = LargestIsland::Find();
    const bool rebuild = state.range(0) == 1;
    const int from = rebuild ? largest.Index : largest.Index - 1;
    if (from < 0) return state.SkipWithError("no island before the largest");
    double cpu = 0;
    for (auto _ : state) {
        FullGame game(from);
        if (!game.Loaded) return state.SkipWithError("the game scene did not build the full island");
        const double cpuStart = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (!rebuild) Tarvik::LevelIndexManager::Instance()->IncreaseCurrentIndex();
        Tarvik::StreamingManager::Instance()->Decide();
        game.Frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += ThreadSeconds() - cpuStart;
        if (Tarvik::LevelIndexManager::Instance()->CurrentIndex() != largest.Index ||
            !Tarvik::MapManager::Instance()->CurrentMap->AllBuildingsConstructed())
            return state.SkipWithError("no move");
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1e3;
    state.counters["target_ms"] = 8;
}
BENCHMARK(Scenario_IslandSwitch_Full)
    ->ArgName("rebuild")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// The first load of the largest island's template file, the cache emptied before each (target: 50 ms).
void IslandTemplate_FirstLoad(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const std::string path = Tarvik::MapManager::TemplatePath(LargestIsland::Find().Index);
    for (auto _ : state) {
        Engine::Resources::ClearCache();
        const auto start = std::chrono::steady_clock::now();
        auto* island = Engine::Resources::Load<Tarvik::Map>(path);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!island) return state.SkipWithError("no template");
    }
    state.counters["target_ms"] = 50;
}
BENCHMARK(IslandTemplate_FirstLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The renderer's CPU time for one frame of the full island (its draw list), with the units as played and with
// the population played three more times (four times the units); draw calls against the target of 64.
void FullIsland_RenderList(benchmark::State& state) {
    FullGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build the full island");
    auto& system = game.Scene().Service<Engine::RenderSystem>();
    // The replay of every branch answers "AfterCreateMap"; each raise plays the whole population once more.
    for (int extra = 1; extra < state.range(0); ++extra)
        Engine::EventBus::Current().Raise(Tarvik::EventManager::AfterCreateMap);
    game.Frames(60);
    int drawCalls = 0;
    size_t instances = 0;
    system.Build();
    const size_t before = AllocationCounter::Count();
    for (auto _ : state) {
        const Engine::RenderList& list = system.Build();
        drawCalls = list.DrawCalls();
        instances = list.InstanceCount();
        benchmark::DoNotOptimize(list.Batches.data());
    }
    state.counters["draw_calls"] = drawCalls;
    state.counters["instances"] = static_cast<double>(instances);
    state.counters["allocs/build"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(game.Scene().ObjectCount());
    state.counters["target_draw_calls"] = 64;
}
BENCHMARK(FullIsland_RenderList)->ArgName("units_x")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
} // namespace

namespace {
// The full island's frame cut at its phases by marker hooks, first and last in each phase: the thread's CPU
// time and the allocations of each stretch, per frame. The stretches: the pending starts and the components'
// FixedUpdate ("fixed"), the hooks after each fixed step ("fixed_hooks"), the starts after the steps and the
// components' Update ("update"), the frame hooks: tweens, sequences, the scheduler, task waits and the checkpoint
// ("frame_hooks"), the components' LateUpdate and the virtual camera ("late"), the render list ("render") and the end
// of the frame: destruction and the save's commit ("end").
void Scenario_FullIsland_Phases(benchmark::State& state) {
    FullGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build the full island");
    constexpr int Marks = 8;
    const char* names[Marks - 1] = {"fixed", "fixed_hooks", "update", "frame_hooks", "late", "render", "end"};
    double last = 0;
    size_t lastCount = 0;
    double seconds[Marks] = {};
    double allocations[Marks] = {};
    auto mark = [&](int stretch) {
        const double now = ThreadSeconds();
        const size_t count = AllocationCounter::Count();
        if (stretch >= 0) {
            seconds[stretch] += now - last;
            allocations[stretch] += static_cast<double>(count - lastCount);
        }
        last = now;
        lastCount = count;
    };
    constexpr int First = -1000000000;
    constexpr int Last = 1000000000;
    Engine::Scene& scene = game.Scene();
    const Engine::Scene::HookId hooks[] = {
        scene.AddHook(
            Engine::Phase::InputSnapshot, [&] { mark(-1); }, Last),
        scene.AddHook(
            Engine::Phase::FixedStep, [&] { mark(0); }, First),
        scene.AddHook(
            Engine::Phase::FixedStep, [&] { mark(1); }, Last),
        // No hook runs between the last fixed step and Update, so the first frame hook closes the stretch of the
        // starts and the components' Update.
        scene.AddHook(
            Engine::Phase::Frame, [&] { mark(2); }, First),
        scene.AddHook(
            Engine::Phase::Frame, [&] { mark(3); }, Last),
        scene.AddHook(
            Engine::Phase::LateFrame, [&] { mark(4); }, Last),
        scene.AddHook(
            Engine::Phase::Render, [&] { mark(5); }, Last),
        scene.AddHook(
            Engine::Phase::EndOfFrame, [&] { mark(6); }, Last),
    };
    game.Frames(10);
    for (auto& value : seconds)
        value = 0;
    for (auto& value : allocations)
        value = 0;
    for (auto _ : state)
        game.Frames(1);
    for (const auto id : hooks)
        scene.RemoveHook(id);
    const double frames = static_cast<double>(state.iterations());
    for (int i = 0; i < Marks - 1; ++i) {
        state.counters[std::string(names[i]) + "_us"] = seconds[i] / frames * 1e6;
        state.counters[std::string(names[i]) + "_allocs"] = allocations[i] / frames;
    }
}
BENCHMARK(Scenario_FullIsland_Phases)->Unit(benchmark::kMicrosecond);
} // namespace
