/*
 * Works out what the money should be from what can be seen on the buildings and chests, and
 * compares that with the game's figure after each frame. NewGame or SeededGame sets up a save,
 * SessionStarted clears what belongs to one session, and AfterCreateMap begins or continues an
 * island and asks for a new record of its sites. The next AfterFrame takes that record through
 * Rebase, and later ones book only the changes against it. Add books into the island's terms,
 * which the comparison uses, and into the run's totals alike.
 */
#include "MoneyLedger.h"

#include "core/BigNumber.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/Chest.h"
#include "islands/ConfigManager.h"
#include "islands/EconomyFormulas.h"
#include "islands/Map.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int CycleFrames = 60;
constexpr std::int64_t HourMicroseconds = 3'600'000'000LL;
} // namespace

void MoneyLedger::NewGame() {
    _freshGame = true;
    _lastQuit.reset();
    // What a save without money loads; the first island's own start replaces it.
    _island = Terms{};
    // The total is left alone here: AfterCreateMap adds the same amount when the first island
    // begins, and it would otherwise count twice.
    _island.Start = Tarvik::ConfigManager::InitialMoney;
}

void MoneyLedger::SeededGame(std::int32_t money) {
    // The save has money, so the game begins no island at its first build: the seeded money is the start.
    _freshGame = false;
    _lastQuit.reset();
    _island = Terms{};
    _island.SeededStart = money;
    _total.SeededStart += money;
}

// The island's terms and the quit date stay, since the money and the hours away carry over from
// the session before.
void MoneyLedger::SessionStarted() {
    _giftPaid = false;
    _builds = 0;
    _sites.clear();
    _chests.clear();
}

void MoneyLedger::SessionQuit(Engine::DateTime now) {
    _lastQuit = now;
    _freshGame = false;
}

void MoneyLedger::Add(std::int64_t Terms::*term, std::int64_t amount) {
    _island.*term += amount;
    _total.*term += amount;
}

void MoneyLedger::AfterCreateMap(const Tarvik::Map* map, int islandIndex, Engine::DateTime now) {
    // Only a fresh save's first island and a move onto the next one begin an island; a restart keeps its money.
    const bool begun = _builds == 0 ? _freshGame : islandIndex != _lastIndex;
    // Counted after the test above, so that zero means the first build of this session.
    ++_builds;
    _lastIndex = islandIndex;
    if (begun) {
        _island = Terms{};
        _island.Start = Tarvik::ConfigManager::InitialMoney;
        _total.Start += Tarvik::ConfigManager::InitialMoney;
    }
    if (!_giftPaid) {
        _giftPaid = true;
        // Whole hours are paid, held between 1 and 24: 2 h 59 min away pays 2, 30 h pays 24, and
        // no quit date at all pays 1.
        const std::int64_t away = _lastQuit ? (now - *_lastQuit).count() : 0;
        const std::int64_t hours = std::clamp<std::int64_t>(away / HourMicroseconds, 1, 24);
        Add(&Terms::Gifts, hours * Tarvik::ConfigManager::SessionGiftAmountForHour);
        ++_giftCount;
    }
    // Until the record is taken there are no sites to compare, so the levels a new map loads are
    // not booked as purchases.
    _rebase = map != nullptr;
    _sites.clear();
}

void MoneyLedger::Rebase(int frame, const Tarvik::Map& map) {
    _rebase = false;
    _sites.clear();
    for (size_t i = 0; i < map.Buildings.size(); ++i) {
        Site site;
        site.Building = map.Buildings[i];
        site.Index = static_cast<int>(i);
        if (const Tarvik::Building* building = site.Building.Get()) {
            site.Standing = building->Standing();
            // A track without a value still takes a place, so that positions here match those in
            // BuildingUpgrades.
            for (const auto& track : building->BuildingUpgrades)
                site.Levels.push_back(track.Value ? track.Value->Counter() : 0);
        }
        // Sites already standing count their cycles from this frame: recorded at frame 5, the
        // first revenue is due at frame 65.
        site.StoodAt = frame;
        _sites.push_back(std::move(site));
    }
    // A chest whose canvas is already open counts as paid, so only a later opening books a reward.
    _chests.clear();
    for (Tarvik::Chest* chest : map.gameObject()->GetScene().FindObjectsOfType<Tarvik::Chest>(true))
        _chests.push_back(
            {Engine::Ref<Tarvik::Chest>(chest), chest->Canvas && chest->Canvas->gameObject()->ActiveSelf()});
}

std::optional<std::string> MoneyLedger::AfterFrame(int frame, const Tarvik::Map* map, std::int32_t money) {
    if (_rebase && map) Rebase(frame, *map);
    std::string why;
    for (Site& site : _sites) {
        const Tarvik::Building* building = site.Building.Get();
        if (!building) continue;
        if (building->Standing() && !site.Standing) {
            site.Standing = true;
            site.StoodAt = frame;
            Add(&Terms::Purchases, Tarvik::EconomyFormulas::BuildingCost(site.Index));
            ++_purchaseCount;
        }
        for (size_t t = 0; t < building->BuildingUpgrades.size() && t < site.Levels.size(); ++t) {
            const auto& track = building->BuildingUpgrades[t].Value;
            const int level = track ? track->Counter() : 0;
            if (level < site.Levels[t])
                why += " site " + std::to_string(site.Index) + " track " + std::to_string(t) + " fell from " +
                       std::to_string(site.Levels[t]) + " to " + std::to_string(level) + ";";
            // Each level is priced on its own: a rise from 3 to 5 adds UpgradeCost(3) and
            // UpgradeCost(4).
            for (int l = site.Levels[t]; l < level; ++l) {
                Add(&Terms::Purchases, Tarvik::EconomyFormulas::UpgradeCost(l, Tarvik::ConfigManager::UpgradeMult));
                ++_purchaseCount;
            }
            site.Levels[t] = level;
        }
        // A site that stood at frame 100 pays at 160, 220 and so on. Levels bought in the same
        // frame already count in the average.
        if (site.Standing && frame > site.StoodAt && (frame - site.StoodAt) % CycleFrames == 0) {
            Add(&Terms::Revenue,
                Tarvik::EconomyFormulas::CycleRevenue(building->UpgradeAverage50(), Tarvik::ConfigManager::BaseRev));
            ++_cycleCount;
        }
    }
    // A chest's reward is a random draw: what the money shows beyond the rest of the frame must lie in the
    // draw's range and read as the figure the chest shows.
    for (ChestSeen& seen : _chests) {
        const Tarvik::Chest* chest = seen.Chest.Get();
        const bool shown = chest && chest->Canvas && chest->Canvas->gameObject()->ActiveSelf();
        if (shown && !seen.Paid && map) {
            // The sites must be booked before this, as the reward is whatever they leave
            // unexplained. With an UpgradeIndex of 2 the scale is 3, and the range 150000 to
            // 300000.
            const std::int64_t reward = money - _island.Money();
            const std::int64_t scale = map->UpgradeIndex() + 1;
            const std::string figure = chest->MoneyTmp ? chest->MoneyTmp->Text : std::string();
            if (reward < 50000 * scale || reward > 100000 * scale ||
                figure != BigNumber::ToBig(static_cast<std::int32_t>(reward)))
                why += " chest reward " + std::to_string(reward) + " outside " + std::to_string(50000 * scale) + ".." +
                       std::to_string(100000 * scale) + " or unlike its figure \"" + figure + "\";";
            Add(&Terms::Gifts, reward);
            ++_chestCount;
        }
        // Closing the canvas clears the mark, so the next opening counts as a new reward.
        seen.Paid = shown;
    }
    const std::int64_t expected =
        std::clamp<std::int64_t>(_island.Money(), 0, std::numeric_limits<std::int32_t>::max());
    if (expected != money)
        why += " money " + std::to_string(money) + ", the ledger " + std::to_string(expected) + " (start " +
               std::to_string(_island.Start) + " + seeded start " + std::to_string(_island.SeededStart) +
               " + revenue " + std::to_string(_island.Revenue) + " + gifts " + std::to_string(_island.Gifts) +
               " - purchases " + std::to_string(_island.Purchases) + ");";
    if (why.empty()) return std::nullopt;
    // Counted once, then the game's figure is the base, so one fault does not fail every later frame.
    _island.Revenue += money - _island.Money();
    // Only the island's revenue took the correction; the run's totals keep the sums booked through
    // Add.
    return "frame " + std::to_string(frame) + ":" + why;
}
