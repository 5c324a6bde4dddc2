/*
 * Plays the game without a screen through many sessions of random touches until the wanted game
 * hours are reached, checking money, live object counts, log errors and memory. Run has Measure
 * find the bounds of fully built islands, then repeats StartSession, PlayFrame and EndSession. A
 * session plays either the long-running save or a newly seeded one, and EndSession resets the
 * static state so that the next begins like a new process. Failed checks go through Fail, and its
 * list decides the exit code. The choices here draw from one generator, so adding or reordering a
 * draw changes what a given seed plays.
 */
#include "SoakRun.h"

#include "SoakFinger.h"
#include "core/EventManager.h"
#include "core/LoopTimerManager.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/Chest.h"
#include "islands/ConfigManager.h"
#include "islands/CurrencyManager.h"
#include "islands/EconomyFormulas.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/SimulatedAdsSdk.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/events/ObjectPool.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveCommitHook.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneManager.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/ScriptAnchors.h"
#include "population/TableWithChair.h"
#include "support/IslandSaves.h"
#include "ui/CustomButton.h"
#include "ui/NextMapPanel.h"
#include "ui/UIManager.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
// The pinches below aim at 270, 480, the middle of this screen, as plain numbers, so they have to
// follow a change of size.
constexpr int Width = 540;
constexpr int Height = 960;
// Memory may settle a little after the first island (caches, the allocator's arenas), never climb with time.
constexpr long RssMargin = 8L << 20;
// Taps start tweens of their own (panels, the chest lid, the buy pulse) that a still full island has not.
constexpr std::size_t TapTweens = 32;
constexpr std::size_t TapWaits = 32;
// Natural play moves about once in fifty minutes: most sessions play a seeded save, and end soon after
// their move, so that a day holds a hundred moves and still has hours of long play.
constexpr int SeededPercent = 65;
constexpr double SeededTailSeconds = 90;
constexpr double MovesPerDay = 100;

double Mib(long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}
} // namespace

// Members are destroyed in reverse order, so the finger and the runner go first, then the
// current-scene scope, and last the scene they refer to. Keep the scene declared first.
struct SoakRun::Session {
    Session() : scene("Game"), current(scene) {}
    Engine::Scene scene;
    Engine::ScopedCurrentScene current;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::shared_ptr<SoakFinger> finger = std::make_shared<SoakFinger>();
};

// The generator is seeded from _options because the parameter has been moved from by then, which
// needs _options declared before _random. Two save files keep seeded sessions from touching the
// long-running game.
SoakRun::SoakRun(Options options) : _options(std::move(options)), _random(_options.Seed) {
    _savePath = (std::filesystem::path(_options.Folder) / "save.db").string();
    _seededPath = (std::filesystem::path(_options.Folder) / "seeded.db").string();
}

// Defined here, where Session is a complete type, so that the owning pointer can delete it.
SoakRun::~SoakRun() = default;

// Game time is counted from frames, never from the machine's clock, so a seed gives the same times
// on a slow or a fast machine. After 36,000 frames and two hours away it reads 2 h 10 min past the
// start.
Engine::DateTime SoakRun::Clock() const {
    // The local date follows the game clock of every session played, plus the hours spent away between them.
    static const std::int64_t start = Engine::DateTime::FromParts(2027, 3, 1, 9).Microseconds();
    const double played = static_cast<double>(_framesBefore + _frame) * FrameSeconds;
    return *Engine::DateTime::FromMicroseconds(start + _awayMicroseconds + static_cast<std::int64_t>(played * 1e6));
}

// The second figure of statm counts resident pages, hence the page size: 256 pages of 4096 bytes
// are 1 MiB. If the file can't be read the result is 0.
long SoakRun::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Counts the object itself and everything below it, so an object with two childless children gives
// 3.
std::size_t SoakRun::ObjectsUnder(const Engine::GameObject& object) {
    std::size_t count = 1;
    for (const Engine::Transform* child : object.transform()->Children())
        count += ObjectsUnder(*child->gameObject());
    return count;
}

// Cancelled timers may still sit in the list and are left out. Without a manager there are none to
// count.
std::size_t SoakRun::LiveTimers() {
    const auto* timers = Tarvik::LoopTimerManager::Instance();
    if (!timers) return 0;
    return static_cast<std::size_t>(std::count_if(timers->LoopTimers.begin(), timers->LoopTimers.end(),
                                                  [](const Tarvik::LoopTimer& timer) { return !timer.Cancelled(); }));
}

// Only the first 20 failures are printed as they happen, but all are kept, since Run stops at 1000
// and reports the number.
void SoakRun::Fail(const std::string& what) {
    if (_failures.size() < 20) std::fprintf(stderr, "soak: %s\n", what.c_str());
    _failures.push_back(what);
}

// Includes the frames of the session in progress. Hours spent away between sessions move the clock
// but do not count as play.
bool SoakRun::Finished() const {
    return static_cast<double>(_framesBefore + _frame) * FrameSeconds >= _options.GameHours * 3600.0;
}

void SoakRun::OpenSave(const std::string& path, bool fresh) {
    // The current store is let go before its files are removed or opened again. SQLite keeps its
    // write-ahead log and shared memory beside the database, and a leftover log must not meet a
    // new database of the same name. Removing a file that is not there is no error.
    Engine::SaveStore::SetCurrent(nullptr);
    if (fresh)
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
    Engine::SaveStore::SetCurrent(Engine::SqliteSaveStore::OpenOrRecover(path));
}

int SoakRun::MinMoves() const {
    // A negative option asks for the number in proportion to the run, rounded down: 6 hours want
    // 25 moves, and a run of 0.2 hours wants none.
    if (_options.MinMoves >= 0) return _options.MinMoves;
    return static_cast<int>(MovesPerDay * _options.GameHours / 24.0);
}

void SoakRun::SeedSave() {
    // Either island that has a next one, as a player who has nearly played it out would leave it.
    const int index = std::uniform_int_distribution<int>(0, 1)(_random);
    const std::string path = Tarvik::MapManager::TemplatePath(index);
    auto* map = Engine::Resources::Load<Tarvik::Map>(path);
    if (!map) {
        Fail("the island template " + path + " does not load");
        return;
    }
    // Each call of the lambda below draws a new level, so the tracks of one save can differ from
    // each other.
    std::uniform_int_distribution<int> level(40, Tarvik::BuildingUpgradeSaver::MaxLevel);
    auto& store = Engine::SaveStore::Current();
    store.SaveInt(std::string(Tarvik::LevelIndexManager::SaveKey), index);
    IslandSaves::AllSitesStanding(store, *map, [&] { return level(_random); });
    const std::int32_t price = Tarvik::EconomyFormulas::MapCost(static_cast<std::int32_t>(map->Buildings.size()),
                                                                Tarvik::ConfigManager::MapCost);
    // Between 60 and 105 percent of the price of the next island: for a price of 1,000,000 the
    // save holds 600,000 to 1,050,000. Some sessions can thus afford the move at once, and others
    // have to earn the rest first.
    const auto money = static_cast<std::int32_t>(std::uniform_real_distribution<double>(0.6, 1.05)(_random) *
                                                 static_cast<double>(price));
    store.SaveInt(std::string(Tarvik::CurrencyManager::SaveKey), money);
    store.Commit();
    // The ledger must get the very figure just stored, as its comparison is exact from the first
    // frame.
    _seededLedger.SeededGame(money);
    // A new process of the game starts with nothing loaded.
    Engine::Resources::ClearCache();
}

// The largest population the templates can produce: each island with every site standing and every track at
// its last level, played for a while with nobody touching it.
void SoakRun::Measure(Bounds& bounds) {
    // Goes up through the templates and stops at the first index that has no file, so a new island
    // is measured without a change here.
    for (int index = 0;; ++index) {
        const std::string path = Tarvik::MapManager::TemplatePath(index);
        if (!Engine::Resources::Resolve(path, ".json").File) break;
        auto* map = Engine::Resources::Load<Tarvik::Map>(path);
        if (!map) {
            Fail("the island template " + path + " does not load");
            return;
        }
        // A store in memory leaves both save files alone, and each island gets an empty one.
        Engine::SaveStore::SetCurrent(std::make_unique<Engine::MemorySaveStore>());
        auto& store = Engine::SaveStore::Current();
        store.SaveInt(std::string(Tarvik::LevelIndexManager::SaveKey), index);
        store.SaveInt(std::string(Tarvik::CurrencyManager::SaveKey), 1000);
        IslandSaves::FullyBuilt(store, *map);
        {
            // The inner block ends the scene's life before the static state is reset below.
            Session full;
            Engine::MainThread::Attach(full.scene);
            Engine::AttachSaveCommitHook(full.scene);
            full.scene.Service<Engine::InputSystem>();
            if (!Engine::SceneManager::LoadScene("Game", full.scene).Ok()) {
                Fail("the game scene does not load");
                return;
            }
            full.runner = std::make_unique<Engine::HeadlessRunner>(full.scene);
            // Two minutes of game time, read once per game second. The bounds are the highest
            // values over all islands, not one set for each.
            for (int second = 0; second < 120; ++second) {
                full.runner->StepFrames(60);
                bounds.Tweens = std::max(bounds.Tweens,
                                         static_cast<std::size_t>(full.scene.Service<Engine::TweenService>().Count()));
                bounds.Waits = std::max(bounds.Waits, Engine::TaskScheduler::Current().WaitingCount());
                bounds.Timers = std::max(bounds.Timers, LiveTimers());
            }
            // A table seats one guest for sure and the others by chance; the largest population seats them all,
            // each guest as large as the largest unit the pool made.
            std::size_t spareChairs = 0, largestUnit = 0;
            for (const Tarvik::TableWithChair* table : full.scene.FindObjectsOfType<Tarvik::TableWithChair>(true))
                for (const auto& chair : table->Chairs)
                    if (chair && !chair->gameObject()->ActiveSelf()) ++spareChairs;
            auto& pool = full.scene.Service<Engine::ObjectPool>();
            full.scene.WalkObjects(true, [&](Engine::GameObject* object) {
                // InfoOf finds a record only for objects of the pool, so scenery does not count as
                // a unit.
                if (pool.InfoOf(*object)) largestUnit = std::max(largestUnit, ObjectsUnder(*object));
                return true;
            });
            // With 10 records, 4 empty chairs and a largest unit of 12 objects, the pool's bound
            // is 14 and the objects' bound gains 48.
            bounds.Pool = std::max(bounds.Pool, pool.RecordCount() + spareChairs);
            bounds.Objects = std::max(bounds.Objects, full.scene.ObjectCount() + spareChairs * largestUnit);
            full.runner->Quit();
        }
        // These are static and outlive the scene, so without the reset the next session would
        // inherit them from this one.
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Time::Reset();
    }
    Engine::Resources::ClearCache();
    Engine::SaveStore::SetCurrent(nullptr);
}

void SoakRun::StartSession() {
    ++_sessions;
    // The draw is one of 0 to 99, and the 65 values below SeededPercent choose the seeded save.
    _seeded = std::uniform_int_distribution<int>(0, 99)(_random) < SeededPercent;
    if (_seeded) {
        ++_seededSessions;
        // The seeded save is made anew each time, while the long-running one is deleted only when
        // a new game is due.
        OpenSave(_seededPath, true);
        SeedSave();
    } else {
        OpenSave(_savePath, _newGameNext);
        if (_newGameNext) {
            ++_games;
            _ledger.NewGame();
        }
        _newGameNext = false;
    }
    // Comes after NewGame or SeededGame, which set the island's terms that this call leaves in
    // place.
    Ledger().SessionStarted();
    _frame = 0;
    _session = std::make_unique<Session>();
    Engine::Scene& scene = _session->scene;
    // The main thread, the commit hook and the input system are in place before the scene loads,
    // because its scripts may use them as soon as they wake.
    Engine::MainThread::Attach(scene);
    Engine::AttachSaveCommitHook(scene);
    scene.Service<Engine::InputSystem>();
    Engine::Input::AddSource(_session->finger);
    if (!Engine::SceneManager::LoadScene("Game", scene).Ok()) {
        Fail("the game scene does not load");
        // No runner has been made at this point, and Run takes that as its sign to stop.
        return;
    }
    // Registered after the scene has loaded, behind the game's own handlers, so the ledger sees
    // the map and the index once they have done their work. It reads the same Clock that the
    // game's dates come from.
    Engine::EventBus::Current().Register(Tarvik::EventManager::AfterCreateMap, nullptr, "soak ledger", [this] {
        ++_builds;
        const int index = Tarvik::LevelIndexManager::Instance()->CurrentIndex();
        Ledger().AfterCreateMap(Tarvik::MapManager::Instance()->CurrentMap.Get(), index, Clock());
    });
    _session->runner = std::make_unique<Engine::HeadlessRunner>(scene);
    // A session lasts 8 to 25 minutes of game time, unless a move on a seeded save or the end of
    // the run cuts it short.
    std::uniform_real_distribution<double> minutes(8, 25);
    _sessionEnd = minutes(_random) * 60.0;
    // Two fingers zoom out once the island stands and the gift's panel is gone, as the greedy player does.
    _session->finger->Pinch(250, {270, 480}, 800, 20, 20);
    // The pinch runs from frame 250 to its release at 271, so the first planned touch finds the
    // fingers free.
    _nextTouch = 300;
}

void SoakRun::EndSession() {
    // Sampled before the quit sequence: a manager asked for afterwards would be made again, as a temporary one.
    TakeSample();
    // The frame count does not change between these two calls, so the ledger notes the same quit
    // time as the game. The commit after them puts what the quit sequence saved into the file
    // before the store closes.
    _session->runner->Quit();
    Ledger().SessionQuit(Clock());
    Engine::SaveStore::Current().Commit();
    // The input layer was given a shared pointer, so a finger left registered would go on feeding
    // the sessions that follow.
    Engine::Input::RemoveSource(_session->finger.get());
    // The scene goes while the store is still current, as its teardown may still use it.
    _session.reset();
    Engine::SaveStore::SetCurrent(nullptr);
    // What a new process of the game starts from.
    Engine::Resources::ClearCache();
    Tarvik::EventManager::ApplicationQuit = false;
    Engine::Time::Reset();
    // The frames pass from one counter to the other, so their sum, and with it Clock, does not
    // jump. Only play on the long-running save counts toward the natural seconds.
    _framesBefore += _frame;
    if (!_seeded) _naturalSecondsBefore += static_cast<double>(_frame) * FrameSeconds;
    _frame = 0;
    // Zero to 30 hours away reaches both ends of the session gift, which pays at least 1 and at
    // most 24 hours.
    std::uniform_int_distribution<std::int64_t> away(0, 30LL * 3600 * 1'000'000);
    _awayMicroseconds += away(_random);
}

// Looks the target up on the screen as it is now, even if the touch is queued for a later frame. A
// target without a point is no failure: it is counted under its reason, and the caller learns that
// nothing was queued.
bool SoakRun::TapAnchor(int frame, int kind, const std::string& target, int holdFrames) {
    Engine::ScriptedInput::Anchor anchor;
    anchor.Aim = static_cast<Engine::ScriptedInput::Anchor::Kind>(kind);
    anchor.Target = target;
    // The same string fills both fields, so one signature serves the kinds of anchor used here.
    anchor.Text = target;
    const Engine::ScriptedInput::AnchorResult at = Engine::ScriptAnchors::Resolve(_session->scene, anchor);
    if (!at.Point) {
        ++_unreachable;
        ++_whyUnreachable[at.Why];
        return false;
    }
    ++_taps;
    _session->finger->Hold(frame, *at.Point, holdFrames);
    return true;
}

// Goes through the object's path and the Reachable kind, so even a known object is touched only
// where the lookup finds a point for it.
bool SoakRun::TapObject(int frame, const Engine::GameObject& object, int holdFrames) {
    return TapAnchor(frame, static_cast<int>(Engine::ScriptedInput::Anchor::Kind::Reachable),
                     Engine::ScriptAnchors::PathOf(object), holdFrames);
}

void SoakRun::PlanTouch() {
    // The frame about to be played. The finger counts its own frames from zero in each session and
    // reaches this number when the step pumps it.
    const int now = _frame + 1;
    // Nothing is planned while an earlier gesture is still being played, so two gestures never mix
    // their fingers.
    if (now < _nextTouch || _session->finger->BusyUntil() >= now) return;
    std::uniform_int_distribution<int> gap(10, 90);
    std::uniform_int_distribution<int> percent(0, 99);
    // The next touch comes 10 to 90 frames later: planned at 300, it falls between 310 and 390.
    // Longer gestures below push it further.
    _nextTouch = now + gap(_random);
    Engine::Scene& scene = _session->scene;
    const Tarvik::Map* map = Tarvik::MapManager::Instance()->CurrentMap.Get();
    if (!map) return;

    // A floating chest comes before everything else. If the draw or the lookup fails, the choice
    // goes on to the other kinds of touch.
    for (Tarvik::Chest* chest : scene.FindObjectsOfType<Tarvik::Chest>())
        if (chest->Floating() && percent(_random) < 60 && TapObject(now, *chest->gameObject())) return;
    const Tarvik::NextMapPanel* offer = Tarvik::UIManager::Instance()->NextMapPanel.Get();
    if (offer && offer->OpenBtn && offer->OpenBtn->IsEnabled && offer->OpenBtn->gameObject()->ActiveInHierarchy() &&
        percent(_random) < 50) {
        // The second tap follows 10 frames later, and only if the first one found its button.
        // Either way the turn is used up.
        if (TapObject(now, *offer->OpenBtn->gameObject()) && offer->PlayBtn)
            TapObject(now + 10, *offer->PlayBtn->gameObject());
        return;
    }
    // One roll shares out the rest: 25 percent go to the worksite marker, 50 to upgrades, 13 to a
    // random button, 3 to a pinch, 3 to a pan and 6 to a random point.
    const int roll = percent(_random);
    if (roll < 25) {
        if (Engine::GameObject* marker = scene.Find("WorksiteLocation"); marker && marker->ActiveInHierarchy())
            TapObject(now, *marker);
        return;
    }
    if (roll < 75) {
        std::vector<const Tarvik::Building*> standing;
        for (const auto& site : map->Buildings)
            if (site && site->Standing()) standing.push_back(site.Get());
        // A new island may have nothing standing yet, and the draw below needs at least one entry.
        if (standing.empty()) return;
        const Tarvik::Building* building =
            standing[std::uniform_int_distribution<size_t>(0, standing.size() - 1)(_random)];
        if (!TapAnchor(now, static_cast<int>(Engine::ScriptedInput::Anchor::Kind::Id), building->Id)) return;
        const char* row = percent(_random) < 50 ? "**/ProductivityRow/UpgradeButton" : "**/TrainingRow/UpgradeButton";
        // A long hold lets the button repeat. With a hold of 100 the press is at now + 10, the
        // release at now + 110, the closing tap at now + 120 and the next touch no earlier than
        // now + 130.
        const int hold = std::uniform_int_distribution<int>(20, 150)(_random);
        TapAnchor(now + 10, static_cast<int>(Engine::ScriptedInput::Anchor::Kind::Reachable), row, hold);
        if (percent(_random) < 50)
            TapAnchor(now + 20 + hold, static_cast<int>(Engine::ScriptedInput::Anchor::Kind::Reachable),
                      "**/BuildingUpgradePanel/**/CloseBtn");
        _nextTouch = now + 30 + hold;
        return;
    }
    if (roll < 88) {
        // Any button found may be hit, whatever it does, so play also reaches panels that no other
        // branch aims at.
        std::vector<const Tarvik::CustomButton*> buttons;
        for (const Tarvik::CustomButton* button : scene.FindObjectsOfType<Tarvik::CustomButton>())
            buttons.push_back(button);
        if (!buttons.empty())
            TapObject(now,
                      *buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(_random)]->gameObject());
        return;
    }
    if (roll < 91) {
        // Two fingers zoom out again, as after a start: pans may have taken the view away from the island.
        _session->finger->Pinch(now, {270, 480}, 800, 20, 20);
        // The pinch is released at now + 21, which leaves a few frames before the next touch.
        _nextTouch = now + 30;
        return;
    }
    if (roll < 94) {
        // A short pan, which may bring the chest or a site into view.
        const Engine::Vector2 from{static_cast<float>(std::uniform_int_distribution<int>(100, Width - 100)(_random)),
                                   static_cast<float>(std::uniform_int_distribution<int>(200, Height - 200)(_random))};
        const Engine::Vector2 by{static_cast<float>(std::uniform_int_distribution<int>(-80, 80)(_random)),
                                 static_cast<float>(std::uniform_int_distribution<int>(-80, 80)(_random))};
        _session->finger->Drag(now, from, from + by, 20);
        return;
    }
    // Aims at no object, so it is counted as a tap here and cannot be unreachable.
    ++_taps;
    _session->finger->Tap(now, {static_cast<float>(std::uniform_int_distribution<int>(0, Width - 1)(_random)),
                                static_cast<float>(std::uniform_int_distribution<int>(0, Height - 1)(_random))});
}

void SoakRun::PlayFrame() {
    // Planned before the step, so that a touch for this frame is already queued when the input is
    // pumped.
    PlanTouch();
    const int before = Tarvik::LevelIndexManager::Instance()->CurrentIndex();
    _session->runner->StepFrame(FrameSeconds);
    // Raised only after the step, so the game and the map handler read the same Clock within it,
    // while the ledger below gets the number of the frame just played.
    ++_frame;
    const int island = Tarvik::LevelIndexManager::Instance()->CurrentIndex();
    // The index is compared across the step to notice a move. On a seeded save, a move 300 s into
    // the session brings its end to 390 s, or leaves it where it was if that is sooner.
    if (island != before) {
        ++_moves;
        // The first island of the long-running save sets the memory's baseline, as before seeded saves.
        if (!_seeded) _firstIslandDone = true;
        // The new island is built and played a little; the seeded save has done its part then.
        if (_seeded)
            _sessionEnd = std::min(_sessionEnd, static_cast<double>(_frame) * FrameSeconds + SeededTailSeconds);
    }
    // Read after the step, because a move replaces the map.
    const Tarvik::Map* map = Tarvik::MapManager::Instance()->CurrentMap.Get();
    // Has to run for every single frame: the ledger books revenue when the frame number meets a
    // cycle exactly, so a skipped call would lose it.
    if (auto mismatch = Ledger().AfterFrame(_frame, map, Tarvik::CurrencyManager::Instance()->MoneyAmount())) {
        ++_mismatches;
        Fail("money: session " + std::to_string(_sessions) + " " + *mismatch);
    }
    const double seconds = _naturalSecondsBefore + static_cast<double>(_frame) * FrameSeconds;
    // The time on an island is kept in natural seconds, so seeded sessions in between do not add
    // to it. A new game also changes the index and starts the count again.
    if (!_seeded && island != _lastIsland) {
        _lastIsland = island;
        _lastIslandSince = seconds;
    }
    // Sampling every 30 seconds means every 1800 frames. The period must be at least one frame, as
    // the cast has to give a divisor of one or more.
    if (_frame % static_cast<int>(_options.SampleSeconds * 60) == 0) TakeSample();
}

void SoakRun::TakeSample() {
    Engine::Scene& scene = _session->scene;
    Sample sample;
    sample.Seconds = static_cast<double>(_framesBefore + _frame) * FrameSeconds;
    // The manager may be absent, and -1 then stands for no island.
    sample.Island = Tarvik::LevelIndexManager::Instance() ? Tarvik::LevelIndexManager::Instance()->CurrentIndex() : -1;
    sample.Pool = scene.Service<Engine::ObjectPool>().RecordCount();
    sample.Tweens = static_cast<std::size_t>(scene.Service<Engine::TweenService>().Count());
    sample.Waits = Engine::TaskScheduler::Current().WaitingCount();
    sample.Objects = scene.ObjectCount();
    sample.Timers = LiveTimers();
    sample.Rss = ResidentBytes();
    // Only the maxima are kept: a list of every sample would itself grow the memory being watched.
    _most.Pool = std::max(_most.Pool, sample.Pool);
    _most.Tweens = std::max(_most.Tweens, sample.Tweens);
    _most.Timers = std::max(_most.Timers, sample.Timers);
    _most.Waits = std::max(_most.Waits, sample.Waits);
    _most.Objects = std::max(_most.Objects, sample.Objects);
    // In a run of 24 hours, a sample at 10 hours gives 3.33 and goes to block 3. A sample at the
    // very end gives 8, which the limit below puts into the last block.
    const auto eighth = static_cast<std::size_t>(sample.Seconds / (_options.GameHours * 3600.0) * 8.0);
    long& block = _rssByEighth[std::min<std::size_t>(eighth, _rssByEighth.size() - 1)];
    block = std::max(block, sample.Rss);

    // A value equal to its bound passes, and one above it is recorded with the game time, so a
    // lasting excess fails again at each sample.
    auto check = [&](const char* what, std::size_t value, std::size_t bound) {
        if (value > bound)
            Fail(std::string(what) + " " + std::to_string(value) + " past its bound " + std::to_string(bound) + " at " +
                 std::to_string(sample.Seconds) + " s");
    };
    check("pool", sample.Pool, _bounds.Pool);
    check("timers", sample.Timers, _bounds.Timers);
    // Only tweens and waits get an allowance for taps, since the measured islands were left
    // untouched. The other bounds hold as measured.
    check("tweens", sample.Tweens, _bounds.Tweens + TapTweens);
    check("waits", sample.Waits, _bounds.Waits + TapWaits);
    check("objects", sample.Objects, _bounds.Objects);

    for (const Engine::LogLine& line : Engine::Log::Captured()) {
        if (line.Level == Engine::LogLevel::Warning) ++_warnings;
        // Warnings are only counted, while each error line is a failure of its own.
        if (line.Level != Engine::LogLevel::Error) continue;
        ++_errors;
        Fail("[error] " + line.Text);
    }
    // Emptied after reading, so that no line counts twice and the capture itself does not grow
    // over the run.
    Engine::Log::ClearCapture();
    // The baseline is the highest memory seen until the long-running save makes its first move,
    // and it includes seeded sessions played before then.
    if (!_firstIslandDone) _rssFirstIsland = std::max(_rssFirstIsland, sample.Rss);
}

int SoakRun::Run() {
    const auto started = std::chrono::steady_clock::now();
    Engine::Log::SetEcho(false);
    // Seeds the engine's own generator as well, so the game's random draws repeat together with
    // the touches.
    Engine::Random::InitState(_options.Seed);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    if (!_options.Resources.empty()) Engine::Resources::SetRoot(_options.Resources);
    // Game time follows the frames stepped, which lets hours of play pass in far less real time.
    Engine::Time::UseFrameClock(true);
    // Reports success without opening anything, as random taps may well hit a link.
    Engine::Application::SetUrlOpener([](const std::string&) { return true; });
    Engine::SimulatedAdsOptions ads;
    ads.Immediate = true;
    Engine::AdsSdk::SetCurrent(std::make_shared<Engine::SimulatedAdsSdk>(ads));
    Engine::SceneManager::SetExactTiming(0.0);
    // The clock captures this object, so it is taken back after the loop, before the object can
    // go.
    Engine::DateTime::SetClock([this] { return Clock(); });
    std::filesystem::create_directories(_options.Folder);

    // Must come before the first session, whose samples are compared with these bounds.
    Measure(_bounds);
    // The limit on failures ends a run that is broken for good, instead of filling memory with
    // messages.
    while (!Finished() && _failures.size() < 1000) {
        StartSession();
        if (!_session->runner) break;
        while (!Finished() && static_cast<double>(_frame) * FrameSeconds < _sessionEnd)
            PlayFrame();
        // Read before EndSession destroys the scene and its managers.
        const Tarvik::LevelIndexManager* levels = Tarvik::LevelIndexManager::Instance();
        const Tarvik::Map* map = Tarvik::MapManager::Instance()->CurrentMap.Get();
        // Complete means that every site stands and every track with a value is at its end. One
        // exception is enough, and no map at all counts as not complete.
        bool complete = map != nullptr;
        if (map)
            for (const auto& site : map->Buildings)
                for (const auto& track : site->BuildingUpgrades)
                    if (!site->Standing() || (track.Value && !track.Value->Complete())) complete = false;
        // Counted from when the current island was first seen on the long-running save, and used
        // below only if that is the last one.
        const double onLast = _naturalSecondsBefore + static_cast<double>(_frame) * FrameSeconds - _lastIslandSince;
        // A save whose last island stands complete, or has been played there for an hour, starts over.
        if (!_seeded) _newGameNext = levels && levels->LastMap() && (complete || onLast >= 3600);
        EndSession();
    }
    Engine::DateTime::SetClock({});
    Engine::AdsSdk::SetCurrent(nullptr);

    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const Sample& most = _most;
    // Blocks 4 to 7 are the second half of the run.
    const long rssLastHalf = *std::max_element(_rssByEighth.begin() + 4, _rssByEighth.end());
    const long rssMax = *std::max_element(_rssByEighth.begin(), _rssByEighth.end());
    std::string eighths;
    for (long rss : _rssByEighth) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%s%.1f", eighths.empty() ? "" : " ", Mib(rss));
        eighths += figure;
    }
    // Compared with the first island's peak plus 8 MiB: a peak of 200 MiB there allows up to 208
    // in the last half.
    if (rssLastHalf > _rssFirstIsland + RssMargin)
        Fail("resident memory " + std::to_string(Mib(rssLastHalf)) + " MiB in the last half, past the first island's " +
             std::to_string(Mib(_rssFirstIsland)) + " MiB");
    // EndSession has already moved the frames over, so _frame adds something only if the loop was
    // left without it.
    const long long frames = _framesBefore + _frame;
    if (_moves < MinMoves())
        Fail(std::to_string(_moves) + " island moves, fewer than the " + std::to_string(MinMoves()) + " wanted");
    // A copy, to which the seeded ledger is added term by term. A new field in Terms needs its own
    // line here to reach the report.
    MoneyLedger::Terms total = _ledger.Total();
    const MoneyLedger::Terms& seeded = _seededLedger.Total();
    total.Start += seeded.Start;
    total.SeededStart += seeded.SeededStart;
    total.Revenue += seeded.Revenue;
    total.Gifts += seeded.Gifts;
    total.Purchases += seeded.Purchases;
    std::printf("soak: seed %u, %.2f h of game time, %lld frames in %.1f s of real time (%.0f frames/s)\n",
                _options.Seed, static_cast<double>(frames) * FrameSeconds / 3600.0, frames, real,
                static_cast<double>(frames) / real);
    std::printf("soak: %lld sessions (%lld on a seeded save), %lld games, %lld island moves (at least %d wanted), "
                "%lld island builds, %lld taps (%lld aimed at nothing reachable)\n",
                _sessions, _seededSessions, _games, _moves, MinMoves(), _builds, _taps, _unreachable);
    std::printf("soak: %lld purchases, %lld revenue cycles, %lld session gifts, %lld chest rewards; in all start "
                "%lld + seeded start %lld + revenue %lld + gifts %lld - purchases %lld\n",
                _ledger.Purchases() + _seededLedger.Purchases(), _ledger.Cycles() + _seededLedger.Cycles(),
                _ledger.SessionGifts() + _seededLedger.SessionGifts(),
                _ledger.ChestRewards() + _seededLedger.ChestRewards(), static_cast<long long>(total.Start),
                static_cast<long long>(total.SeededStart), static_cast<long long>(total.Revenue),
                static_cast<long long>(total.Gifts), static_cast<long long>(total.Purchases));
    // Joins the reasons gathered by TapAnchor with their counts. They inform the reader and do not
    // affect the result.
    std::string why;
    for (const auto& [reason, count] : _whyUnreachable)
        why += (why.empty() ? "" : ", ") + reason + " " + std::to_string(count);
    if (!why.empty()) std::printf("soak: taps not made, by reason: %s\n", why.c_str());
    std::printf(
        "soak: max pool %zu (largest population %zu), tweens %zu (full island %zu), timers %zu (full island %zu), "
        "waits %zu (full island %zu), objects %zu (full island %zu)\n",
        most.Pool, _bounds.Pool, most.Tweens, _bounds.Tweens, most.Timers, _bounds.Timers, most.Waits, _bounds.Waits,
        most.Objects, _bounds.Objects);
    std::printf("soak: resident memory %.1f MiB after the first island, %.1f MiB max in the last half, %.1f MiB max; "
                "max by eighth of the run (MiB): %s\n",
                Mib(_rssFirstIsland), Mib(rssLastHalf), Mib(rssMax), eighths.c_str());
    std::printf("soak: money check %s (%lld frames disagreed), %lld error lines, %lld warnings\n",
                _mismatches == 0 ? "exact every frame" : "FAILED", _mismatches, _errors, _warnings);
    std::printf("soak: %s (%zu failed checks)\n", _failures.empty() ? "passed" : "FAILED", _failures.size());
    // The exit code depends on the failures alone: 0 when there are none, 1 otherwise.
    return _failures.empty() ? 0 : 1;
}
