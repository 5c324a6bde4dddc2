#pragma once
#include "platform/base/Ref.h"
#include "platform/save/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvik {
class Building;
class Chest;
class Map;
} // namespace Tarvik

/// The soak's own account of the money, kept apart from the currency manager: the start of each newly begun
/// island, the revenue of every building cycle (one every 60 frames after the frame its building came to
/// stand, at the formula of its average level), the session gifts (hours away from the dates it saw), the
/// chest rewards and every purchase (a site coming to stand, a track level rising, at the price formulas).
/// The game's money must equal it after every frame. Main thread only.
class MoneyLedger {
public:
    /// The terms of the island on show, and their sums over the whole run.
    struct Terms {
        std::int64_t Start = 0;
        /// The money a save was written with before its session opened, in place of a start.
        std::int64_t SeededStart = 0;
        std::int64_t Revenue = 0;
        std::int64_t Gifts = 0;
        std::int64_t Purchases = 0;
        std::int64_t Money() const { return Start + SeededStart + Revenue + Gifts - Purchases; }
    };

    /// The next session plays a fresh save: its first island is newly begun and it has no quit date.
    void NewGame();
    /// The next session plays a save written just before it with this money, on an island already under way,
    /// and with no quit date.
    void SeededGame(std::int32_t money);
    /// A session begins on the save as the previous one left it.
    void SessionStarted();
    /// Handler of "AfterCreateMap", heard after the game's own handlers; now is the local time the game read.
    void AfterCreateMap(const Tarvik::Map* map, int islandIndex, Engine::DateTime now);
    /// The quit sequence of a session ran at this local time (the game saves it as the quit date).
    void SessionQuit(Engine::DateTime now);
    /// Accounts for the frame just played (frames count from 1 in each session) and compares with money;
    /// returns what disagrees, if anything, and then takes the game's money as the new base.
    std::optional<std::string> AfterFrame(int frame, const Tarvik::Map* map, std::int32_t money);

    const Terms& Island() const { return _island; }
    const Terms& Total() const { return _total; }
    long long Purchases() const { return _purchaseCount; }
    long long ChestRewards() const { return _chestCount; }
    long long SessionGifts() const { return _giftCount; }
    long long Cycles() const { return _cycleCount; }

private:
    struct Site {
        Engine::Ref<Tarvik::Building> Building;
        int Index = 0;
        bool Standing = false;
        std::vector<int> Levels;
        int StoodAt = 0;
    };
    struct ChestSeen {
        Engine::Ref<Tarvik::Chest> Chest;
        bool Paid = false;
    };
    void Rebase(int frame, const Tarvik::Map& map);
    void Add(std::int64_t Terms::*term, std::int64_t amount);

    Terms _island;
    Terms _total;
    std::vector<Site> _sites;
    std::vector<ChestSeen> _chests;
    std::optional<Engine::DateTime> _lastQuit;
    bool _freshGame = false;
    bool _giftPaid = false;
    bool _rebase = false;
    int _builds = 0;
    int _lastIndex = -1;
    long long _purchaseCount = 0;
    long long _chestCount = 0;
    long long _giftCount = 0;
    long long _cycleCount = 0;
};
