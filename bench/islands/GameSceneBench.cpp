// The game scene as the player runs it: the money event's fan-out, an idle minute and the checkpoint, each on the
// first island with every site standing, and the frame of an island switch into the largest island.
#include "LargestIsland.h"
#include "core/Checkpoint.h"
#include "core/CloneTools.h"
#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/CurrencyManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/NextMapManager.h"
#include "islands/StreamingManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenService.h"
#include "ui/BuildingUpgradePanel.h"
#include "ui/UIManager.h"
#include "ui/UpgradeButton.h"
#include "ui/UpgradeRow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// The game scene one second into the run, an island (by default the first) built with every site standing.
class RunningGame {
public:
    explicit RunningGame(std::unique_ptr<Engine::ISaveStore> store = std::make_unique<Engine::MemorySaveStore>(),
                         int index = 0) {
        Engine::Log::SetEcho(false);
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Time::Reset();
        auto* island = Engine::Resources::Load<Tarvik::Map>(Tarvik::MapManager::TemplatePath(index));
        for (const auto& site : island->Buildings)
            store->SaveBool(site->Id + "Constructed", true);
        if (index != 0) store->SaveInt(std::string(Tarvik::LevelIndexManager::SaveKey), index);
        store->SaveInt("Money", 3000000);
        Engine::SaveStore::SetCurrent(std::move(store));
        _world = std::make_unique<World>();
        Loaded = Engine::SceneLoader::Load("Scenes/Game", _world->scene).Ok();
        Frames(61);
        Loaded = Loaded && Tarvik::MapManager::Instance()->CurrentMap &&
                 Tarvik::MapManager::Instance()->CurrentMap->AllBuildingsConstructed();
    }
    ~RunningGame() {
        _world.reset();
        Engine::SaveStore::SetCurrent(nullptr);
    }
    void Frames(int count) { _world->runner.StepFrames(count); }

    bool Loaded = false;

private:
    struct World {
        Engine::Scene scene{"Game"};
        Engine::ScopedCurrentScene current{scene};
        Engine::HeadlessRunner runner{scene};
    };
    std::unique_ptr<World> _world;
};

// One write of the money: every scene handler and every standing site hears "MoneyAmountChanged".
void MoneyChanged_Fanout(benchmark::State& state) {
    RunningGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build its first island");
    auto* currency = Tarvik::CurrencyManager::Instance();
    for (auto _ : state)
        currency->AddMoney(1);
    state.counters["handlers"] =
        static_cast<double>(Engine::EventBus::Current().HandlerCount(Tarvik::EventManager::MoneyAmountChanged));
    state.counters["target_us"] = 20;
}
BENCHMARK(MoneyChanged_Fanout)->Unit(benchmark::kMicrosecond);

// A minute of play with nothing touched: 3,600 frames with revenue, checkpoints and the save's commits.
void Scenario_IdleMap0_60s(benchmark::State& state) {
    RunningGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build its first island");
    for (auto _ : state)
        game.Frames(3600);
    // Seconds per frame, printed with its SI prefix ("12u" is 12 microseconds); the target is 0.5 ms.
    state.counters["s_per_frame"] =
        benchmark::Counter(3600.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["target_s_per_frame"] = 0.0005;
}
BENCHMARK(Scenario_IdleMap0_60s)->Unit(benchmark::kMillisecond)->Iterations(3);

// The once-a-second checkpoint on a real save file: the money of the second just ended is the one change.
void Checkpoint_Map0(benchmark::State& state) {
    const fs::path file = fs::temp_directory_path() / ("tarvik-checkpoint-bench-" + std::to_string(getpid()) + ".db");
    fs::remove(file);
    std::string error;
    auto store = Engine::SqliteSaveStore::Open(file.string(), &error);
    if (!store) return state.SkipWithError(error.c_str());
    {
        RunningGame game(std::move(store));
        if (!game.Loaded) return state.SkipWithError("the game scene did not build its first island");
        auto* currency = Tarvik::CurrencyManager::Instance();
        auto& checkpoint = Tarvik::Checkpoint::Current();
        checkpoint.Run();
        for (auto _ : state) {
            state.PauseTiming();
            currency->AddMoney(100);
            state.ResumeTiming();
            checkpoint.Run();
        }
    }
    fs::remove(file);
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(file.string() + suffix);
    state.counters["target_ms"] = 0.1;
}
BENCHMARK(Checkpoint_Map0)->Unit(benchmark::kMicrosecond);

// The frame in which the player moves on to the largest island: the island before it (every site standing) torn
// down, the largest one built fresh, both checkpoints.
void Scenario_IslandSwitch(benchmark::State& state) {
    const LargestIsland largest = LargestIsland::Find();
    if (largest.Index == 0) return state.SkipWithError("no island before the largest");
    for (auto _ : state) {
        RunningGame game(std::make_unique<Engine::MemorySaveStore>(), largest.Index - 1);
        if (!game.Loaded) return state.SkipWithError("the game scene did not build the island before the largest");
        game.Frames(39);
        const auto start = std::chrono::steady_clock::now();
        Tarvik::LevelIndexManager::Instance()->IncreaseCurrentIndex();
        Tarvik::StreamingManager::Instance()->Decide();
        game.Frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (Tarvik::LevelIndexManager::Instance()->CurrentIndex() != largest.Index ||
            Tarvik::MapManager::Instance()->CurrentMap->Name() != "Map" + std::to_string(largest.Index))
            return state.SkipWithError("no move into the largest island");
    }
    state.counters["island"] = largest.Index;
    state.counters["target_ms"] = 16.7;
}
BENCHMARK(Scenario_IslandSwitch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The same frame as the play button makes it (threshold test, checkpoint, on phones the interstitial shown and
// the next one requested); the argument is 1 for a phone. The call itself returns within the frame.
void Scenario_IslandSwitch_PlayButton(benchmark::State& state) {
    Engine::Application::SetPlatform(state.range(0) ? Engine::RuntimePlatform::Android
                                                    : Engine::RuntimePlatform::Desktop);
    for (auto _ : state) {
        RunningGame game;
        if (!game.Loaded) return state.SkipWithError("the game scene did not build its first island");
        game.Frames(39);
        Tarvik::CurrencyManager::Instance()->AddMoney(100000000);
        const auto start = std::chrono::steady_clock::now();
        Tarvik::NextMapManager::Instance()->ClickPlayBtn();
        game.Frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (Tarvik::LevelIndexManager::Instance()->CurrentIndex() != 1) return state.SkipWithError("no move");
    }
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    state.counters["target_ms"] = 16.7;
}
BENCHMARK(Scenario_IslandSwitch_PlayButton)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

} // namespace

namespace {
// The frame in which N standing buildings of the game scene pay together with the upgrade panel open: each
// payment reaches every building's arrow, both rows with their buttons, the worksite marker and the displays
// (N x N handler calls). Targets: at most 1 ms at N = 30 and at most 15 times that at N = 100.
void RevenueFrame_PanelOpen(benchmark::State& state) {
    RunningGame game;
    if (!game.Loaded) return state.SkipWithError("the game scene did not build its first island");
    auto* current = Tarvik::MapManager::Instance()->CurrentMap.Get();
    const int wanted = static_cast<int>(state.range(0));
    int standing = current->UpgradeIndex() + 1;
    // Copies of the island, built where they are, stand their saved sites in the same frame.
    while (standing < wanted) {
        auto* copy = Tarvik::CloneTools::InstantiateRandom<Tarvik::Map>("Maps/Map0");
        copy->CreateOnStart();
        standing += copy->UpgradeIndex() + 1;
    }
    Tarvik::UIManager::Instance()->BuildingUpgradePanel->ShowUpgrade(*current->Buildings[0]);
    game.Frames(30);
    auto* currency = Tarvik::CurrencyManager::Instance();
    for (auto _ : state) {
        for (int frame = 0; frame < 120; ++frame) {
            const int before = currency->MoneyAmount();
            const auto start = std::chrono::steady_clock::now();
            game.Frames(1);
            const auto took = std::chrono::steady_clock::now() - start;
            if (currency->MoneyAmount() != before) {
                state.SetIterationTime(std::chrono::duration<double>(took).count());
                break;
            }
        }
        if (currency->MoneyAmount() > 1'000'000'000) currency->RemoveMoney(currency->MoneyAmount() - 3000000);
    }
    state.counters["standing"] = standing;
    state.counters["target_ms_at_30"] = 1;
}
BENCHMARK(RevenueFrame_PanelOpen)->Arg(10)->Arg(30)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// Two hours of play on the first island with a 50-level hold on the panel's first button at the start: the
// tweens and objects alive at the end must be as many as after the first minute (target: under a minute of
// CPU for the whole soak).
void Soak_TwoHoursWithAHold(benchmark::State& state) {
    for (auto _ : state) {
        RunningGame game;
        if (!game.Loaded) return state.SkipWithError("the game scene did not build its first island");
        auto* current = Tarvik::MapManager::Instance()->CurrentMap.Get();
        auto& panel = *Tarvik::UIManager::Instance()->BuildingUpgradePanel;
        panel.ShowUpgrade(*current->Buildings[0]);
        auto& button = *panel.UpgradeRows[0]->UpgradeButton;
        button.OnPointerDown({});
        game.Frames(60 * 8); // 50 levels at one every 0.12 s
        button.OnPointerUp({});
        game.Frames(60 * 60);
        auto& tweens = Engine::Tween::ServiceFor(nullptr);
        const int tweensEarly = tweens.Count();
        const size_t objectsEarly = Engine::Scene::Current()->ObjectCount();
        game.Frames(60 * 60 * 119);
        state.counters["level"] =
            current->Buildings[0]->GetBuildingUpgrade(Tarvik::UiUpgradeType::Productivity)->Counter();
        state.counters["tween_growth"] = tweens.Count() - tweensEarly;
        state.counters["object_growth"] =
            static_cast<double>(Engine::Scene::Current()->ObjectCount()) - static_cast<double>(objectsEarly);
    }
    state.counters["target_s"] = 60;
}
BENCHMARK(Soak_TwoHoursWithAHold)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
