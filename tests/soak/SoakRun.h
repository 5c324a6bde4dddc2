#pragma once
#include "MoneyLedger.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

/// The long soak: the real game scene played headless on a phone, one fixed frame at a time, by a finger that
/// taps at random what a player can see (the worksite marker, standing buildings, buy buttons, the offer, the
/// gift chest, any button, anywhere). Play comes in sessions on a save file, each closed with the quit sequence
/// and opened again after some hours away; a save whose last island has been played out starts a new game.
/// Some sessions play a save of their own instead, written just before with an island nearly complete and
/// the money near the offer's price, so that moves to the next island come often. It checks as it goes and
/// reports at the end. Main thread only.
class SoakRun {
public:
    struct Options {
        double GameHours = 1;
        std::uint32_t Seed = 1;
        std::string Resources;
        /// Where the save file lives; emptied of it first.
        std::string Folder;
        double SampleSeconds = 10;
        /// The fewest island moves the run must make; below zero, 100 a day of game time, pro rata.
        int MinMoves = -1;
    };
    explicit SoakRun(Options options);
    ~SoakRun();

    /// Plays the whole run and prints the summary; 0 when every check held.
    int Run();

private:
    struct Session;
    struct Sample {
        double Seconds = 0;
        int Island = 0;
        std::size_t Pool = 0, Tweens = 0, Timers = 0, Waits = 0, Objects = 0;
        long Rss = 0;
    };
    struct Bounds {
        std::size_t Pool = 0, Tweens = 0, Timers = 0, Waits = 0, Objects = 0;
    };

    void Measure(Bounds& bounds);
    void OpenSave(const std::string& path, bool fresh);
    /// Writes the seeded session's save: an island under way, its sites standing, its tracks near the top.
    void SeedSave();
    /// The account of the save on show.
    MoneyLedger& Ledger() { return _seeded ? _seededLedger : _ledger; }
    /// The moves the run must make for its hours.
    int MinMoves() const;
    void StartSession();
    void EndSession();
    void PlayFrame();
    void PlanTouch();
    bool TapObject(int frame, const Engine::GameObject& object, int holdFrames = 1);
    bool TapAnchor(int frame, int kind, const std::string& target, int holdFrames = 1);
    void TakeSample();
    void Fail(const std::string& what);
    bool Finished() const;
    Engine::DateTime Clock() const;
    static long ResidentBytes();
    /// The object and its descendants.
    static std::size_t ObjectsUnder(const Engine::GameObject& object);
    /// Repeating timers not cancelled yet.
    static std::size_t LiveTimers();

    Options _options;
    std::mt19937 _random;
    std::unique_ptr<Session> _session;
    MoneyLedger _ledger;
    MoneyLedger _seededLedger;
    Bounds _bounds;
    Sample _most;
    std::array<long, 8> _rssByEighth{};
    std::vector<std::string> _failures;
    std::string _savePath;
    std::string _seededPath;
    std::map<std::string, long long> _whyUnreachable;

    std::int64_t _framesBefore = 0; // frames of the sessions already closed
    std::int64_t _awayMicroseconds = 0;
    int _frame = 0;
    int _nextTouch = 0;
    int _lastIsland = -1;
    double _lastIslandSince = 0;
    double _naturalSecondsBefore = 0; // game time of the closed sessions on the long-running save
    bool _newGameNext = true;
    bool _seeded = false;
    double _sessionEnd = 0;

    long long _sessions = 0, _seededSessions = 0, _games = 0, _moves = 0, _builds = 0, _taps = 0, _unreachable = 0;
    long long _warnings = 0, _errors = 0, _mismatches = 0;
    long _rssFirstIsland = 0;
    bool _firstIslandDone = false;
};
