/*
 * Runs real buildings on a built island and follows money, levels, events and the save through
 * them. A test writes levels into the save, builds the island from it and then steps time or buys
 * upgrades. The average of a building's two tracks sets both its revenue and its visual branch,
 * while a purchase depends on the level of the one track. Changes stay in memory until a
 * checkpoint runs.
 */
#include "IslandScene.h"
#include "core/Checkpoint.h"

#include <string>
#include <vector>

using Tarvik::UiUpgradeType;

namespace {
// Keeps the island built last, so that a test going through several cases can destroy it, and the
// list of recorded events, which a test clears itself between steps.
class BuildingTest : public IslandScene {
protected:
    // Map0 with its first site standing, the save holding these levels for it and this much money.
    Tarvik::Building* FirstSite(int productivity, int training, int money = 1000) {
        MakeManagers(money);
        // The levels have to be in the save before the island is built, because the building takes
        // them from there when it is set up.
        store->SaveInt(TrackId(0, UiUpgradeType::Productivity), productivity);
        store->SaveInt(TrackId(0, UiUpgradeType::Training), training);
        map = BuildIsland(0);
        return map->Buildings[0].Get();
    }
    Tarvik::BuildingUpgradeSaver* Track(Tarvik::Building& building, UiUpgradeType type) {
        return building.GetBuildingUpgrade(type);
    }
    // Records the order of the events a purchase raises, with the level the first track shows in each.
    void Record(Tarvik::BuildingUpgradeSaver* track) {
        auto& bus = Engine::EventBus::Current();
        for (std::string_view name : {Tarvik::EventManager::MoneyAmountChanged, Tarvik::EventManager::BuildingUpgraded,
                                      Tarvik::EventManager::BuildingUpgradeGlobal})
            bus.Register(name, nullptr, "record", [this, track, name] {
                // The level is read while the event is being raised, not afterwards. An entry such
                // as "MoneyAmountChanged@5" followed by "BuildingUpgraded@6" thus proves that the
                // money was taken before the level went up.
                events.push_back(std::string(name) + "@" + std::to_string(track->Counter()));
            });
    }

    Tarvik::Map* map = nullptr;
    std::vector<std::string> events;
};
} // namespace

TEST_F(BuildingTest, PaysTheRevenueOfItsAverageLevelEverySecond) {
    const struct {
        // The average is an integer division, so (4, 5) counts as 4, and (6, 6) pays the same as
        // (12, 0). The revenue is 100 * (average + 1) in these rows except at 4, where it is 499
        // and not 500; the exact figure matters, as prices build on it.
        int Productivity, Training, Revenue;
    } cases[] = {{0, 0, 100}, {4, 5, 499}, {6, 6, 700}, {12, 0, 700}, {50, 50, 5100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Productivity) + "," + std::to_string(c.Training));
        Fresh();
        Tarvik::Building* building = FirstSite(c.Productivity, c.Training);
        EXPECT_EQ(building->UpgradeAverage50(), (c.Productivity + c.Training) / 2);
        const int start = Money();
        Runner().StepSeconds(0.99);
        EXPECT_EQ(Money(), start) << "the first revenue comes 1 s after standing";
        Runner().StepSeconds(0.02);
        EXPECT_EQ(Money(), start + c.Revenue);
        // Together the steps make 3.01 s, so three payments have come by now. The margin of 0.01
        // keeps the check off the exact moment of a payment.
        Runner().StepSeconds(2.0);
        EXPECT_EQ(Money(), start + 3 * c.Revenue);
        // The island goes before the next case begins, and the frame lets the destruction take
        // effect; its timer would otherwise keep paying.
        Scene().Destroy(map->gameObject());
        Runner().StepFrames(1);
    }
}

TEST_F(BuildingTest, CreatingAStandingSiteAgainAddsNoSecondTimer) {
    Tarvik::Building* building = FirstSite(0, 0);
    building->Create();
    building->Create();
    const int start = Money();
    // One timer pays twice in 2.01 s, which is 200; with a timer added by each extra Create it
    // would be 600.
    Runner().StepSeconds(2.01);
    EXPECT_EQ(Money(), start + 200);
}

TEST_F(BuildingTest, UpgradeIndexAndBranchPlays) {
    Tarvik::Building* building = FirstSite(5, 4, 1'000'000);
    auto* productivity = Track(*building, UiUpgradeType::Productivity);
    auto* training = Track(*building, UiUpgradeType::Training);
    // The index is -1 below an average of 5 and goes up by one at 5, 15, 25 and 35. (5, 4)
    // averages 4, so no branch has been reached.
    EXPECT_EQ(building->UpgradeIndex(), -1);
    Record(productivity);
    productivity->Upgrade(); // (6, 4): average 5
    EXPECT_EQ(building->UpgradeIndex(), 0);
    EXPECT_EQ(building->PrevIndex(), 0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"MoneyAmountChanged@5", "BuildingUpgraded@6", "BuildingUpgradeGlobal@6"}))
        << "money first, while the level is old; then the level; then the branch";
    events.clear();
    training->Upgrade(); // (6, 5): still 5, same index: nothing plays
    EXPECT_EQ(events, (std::vector<std::string>{"MoneyAmountChanged@6", "BuildingUpgraded@6"}));

    // The average rises by one for two levels bought, and switching tracks on its parity spreads
    // the purchases over both.
    while (building->UpgradeAverage50() < 15)
        (building->UpgradeAverage50() % 2 ? training : productivity)->Upgrade();
    EXPECT_EQ(building->UpgradeIndex(), 1);
    EXPECT_EQ(building->PrevIndex(), 1);
}

TEST_F(BuildingTest, ASavedBranchIsNotPlayedAgainAfterARestart) {
    MakeManagers(10'000'000);
    // The saved index matches the saved levels: (26, 24) averages 25, which is index 2. The
    // building must take it as already played.
    store->SaveInt(SiteId(0) + "_prevIndex", 2);
    store->SaveInt(TrackId(0, UiUpgradeType::Productivity), 26);
    store->SaveInt(TrackId(0, UiUpgradeType::Training), 24);
    map = BuildIsland(0);
    Tarvik::Building* building = map->Buildings[0].Get();
    auto* productivity = Track(*building, UiUpgradeType::Productivity);
    Record(productivity);
    productivity->Upgrade(); // (27, 24): average 25 again, index 2 as saved
    EXPECT_EQ(std::count(events.begin(), events.end(), "BuildingUpgradeGlobal@27"), 0);
    // From (27, 24) the average reaches 35 when productivity is at 46, still under the limit of
    // 50, so one track is enough. The way there crosses a single threshold, hence one branch
    // event.
    while (building->UpgradeAverage50() < 35)
        productivity->Upgrade();
    EXPECT_EQ(building->PrevIndex(), 3);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("BuildingUpgradeGlobal"); }),
              1);
}

TEST_F(BuildingTest, OnlyABuyableLevelIsBought) {
    // The price follows the level of the track and not the building's average, which is 2 in the
    // first case. It is twelve times the revenue at that level: 12 * 499 = 5988 at level 4 and 12
    // * 5000 = 60000 at level 49.
    const struct {
        int Level, Money;
        bool Bought;
        int LevelAfter, MoneyAfter;
    } cases[] = {{4, 5988, true, 5, 0},                 // exactly the price
                 {4, 5987, false, 4, 5987},             // one short
                 {50, 1'000'000, false, 50, 1'000'000}, // the last level: never available, nothing taken
                 {49, 60'000, true, 50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level) + ", money " + std::to_string(c.Money));
        Fresh();
        Tarvik::Building* building = FirstSite(c.Level, 0, c.Money);
        auto* track = Track(*building, UiUpgradeType::Productivity);
        EXPECT_EQ(track->Available(), c.Bought);
        EXPECT_EQ(track->Complete(), c.Level == 50);
        events.clear();
        Record(track);
        track->Upgrade();
        EXPECT_EQ(track->Counter(), c.LevelAfter);
        EXPECT_EQ(Money(), c.MoneyAfter);
        EXPECT_EQ(events.empty(), !c.Bought) << "nothing is raised for a refused purchase";
        Scene().Destroy(map->gameObject());
        Runner().StepFrames(1);
    }
}

TEST_F(BuildingTest, SavedLevelsOutsideTheRangeAreClampedAndSavedBackClamped) {
    // 999 becomes 50 and -3 becomes 0 on loading, so the average is 25 and not that of the raw
    // values.
    Tarvik::Building* building = FirstSite(999, -3);
    EXPECT_EQ(Track(*building, UiUpgradeType::Productivity)->Counter(), 50);
    EXPECT_EQ(Track(*building, UiUpgradeType::Training)->Counter(), 0);
    EXPECT_EQ(building->UpgradeAverage50(), 25);
    Tarvik::Checkpoint::Current().Run();
    // The fallback of -1 lies outside the range of levels, so a key that was not written cannot
    // pass for a clamped one.
    EXPECT_EQ(store->LoadInt(TrackId(0, UiUpgradeType::Productivity), -1), 50);
    EXPECT_EQ(store->LoadInt(TrackId(0, UiUpgradeType::Training), -1), 0);
}

TEST_F(BuildingTest, PurchasesReachTheSaveAtTheNextCheckpoint) {
    Tarvik::Building* building = FirstSite(4, 5, 100'000);
    Track(*building, UiUpgradeType::Training)->Upgrade(); // (4, 6): average 5, branch 0
    EXPECT_EQ(store->LoadInt(TrackId(0, UiUpgradeType::Training), -1), 5) << "not saved before the checkpoint";
    Tarvik::Checkpoint::Current().Run();
    EXPECT_EQ(store->LoadInt(TrackId(0, UiUpgradeType::Training), -1), 6);
    // An index of -1 is a real value meaning no branch yet, so the fallback is -9 to tell a
    // missing key from it.
    EXPECT_EQ(store->LoadInt(SiteId(0) + "_prevIndex", -9), 0);
    EXPECT_TRUE(store->LoadBool(SiteId(0) + "Constructed", false));
}

TEST_F(BuildingTest, ADestroyedIslandStopsPayingAndHearingMoney) {
    Tarvik::Building* building = FirstSite(0, 0);
    // This reference turns false once the building is destroyed, whereas the plain pointer would
    // keep its old address and must not be used after that.
    Engine::Ref<Tarvik::Building> site(building);
    Engine::EventBus::Current().Raise(Tarvik::EventManager::MapDestroyed);
    Scene().Destroy(map->gameObject());
    Runner().StepFrames(1);
    EXPECT_FALSE(site);
    const int start = Money();
    // The added 1 raises a money event while no building is left to hear it. Three seconds later
    // it must still be the only change, as a surviving timer would have paid 300.
    currency->AddMoney(1);
    Runner().StepSeconds(3.0);
    EXPECT_EQ(Money(), start + 1);
}
