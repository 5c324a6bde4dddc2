/*
 * Checks how the player's money is loaded, changed, announced and saved, and when a new island
 * starts it over at 1000. The manager is created over a prepared save, and a listener notes the
 * amount at every money event, so the tests see both the values and their order. Islands are put
 * on show by hand and announced through AfterCreateMap, the event on which the manager decides
 * about a fresh start. The last tests cover the ocean gift, which depends on the standing
 * buildings.
 */
#include "islands/CurrencyManager.h"
#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/ConfigManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/events/EventBus.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

using namespace Engine;
using Tarvik::CurrencyManager;
using Tarvik::EventManager;

namespace {
class CurrencyManagerTest : public ::testing::Test {
protected:
    // The current store outlives a single test, so it is dropped before and after each one; money
    // saved by one test would otherwise turn the next one's first launch into a restart.
    void SetUp() override { SaveStore::SetCurrent(nullptr); }
    void TearDown() override { SaveStore::SetCurrent(nullptr); }

    // The money manager over a save holding this money (or none: the very first launch), counting its events.
    CurrencyManager* Make(std::optional<int> saved) {
        // The amount has to be in the save before the component is added, because the manager
        // loads it from there. Without a value the key stays absent, which marks a first launch.
        if (saved) SaveStore::Current().SaveInt("Money", *saved);
        GameObject* object = scene.CreateGameObject("Managers");
        mapManager = object->AddComponent<Tarvik::MapManager>();
        currency = object->AddComponent<CurrencyManager>();
        EventBus::Current().Register(EventManager::MoneyAmountChanged, nullptr, "count",
                                     [this] { raised.push_back(currency->MoneyAmount()); });
        return currency;
    }

    // An island of two sites put on show: the first standing, the second standing when asked; levels none.
    Tarvik::Map* ShowIsland(bool secondStands) {
        // Each call makes a new island and puts it in place of the one on show; the event that
        // announces it is left to the test.
        GameObject* root = scene.CreateGameObject("Map0");
        auto* map = root->AddComponent<Tarvik::Map>();
        for (int i = 0; i < 2; ++i) {
            GameObject* site = scene.CreateGameObject("Site" + std::to_string(i), root->transform());
            auto* building = site->AddComponent<Tarvik::Building>();
            building->SetConstructed(i == 0 || secondStands);
            map->Buildings.emplace_back(building);
        }
        mapManager->CurrentMap = map;
        return map;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    Tarvik::MapManager* mapManager = nullptr;
    CurrencyManager* currency = nullptr;
    std::vector<int> raised;
};
} // namespace

TEST_F(CurrencyManagerTest, EveryWriteStoresThenRaisesAndSumsSaturate) {
    Make(5000);
    EXPECT_EQ(currency->MoneyAmount(), 5000);
    EXPECT_TRUE(raised.empty()) << "loading writes the field without an event";

    currency->AddMoney(0);
    currency->AddMoney(250);
    currency->RemoveMoney(6000);
    EXPECT_EQ(raised, (std::vector<int>{5000, 5250, -750})) << "an unchanged amount is still announced";
    // Having exactly the amount asked for is enough, and this holds below zero too.
    EXPECT_TRUE(currency->MoneyEnough(-750));
    EXPECT_FALSE(currency->MoneyEnough(-749));

    // The first sum stays 750 short of INT_MAX and the second would pass it, so it stops there.
    // Three removals then lead to 0, to -INT_MAX and, held at the lower limit, to INT_MIN; adding
    // INT_MAX to that gives the -1 saved below.
    currency->AddMoney(INT_MAX);
    currency->AddMoney(INT_MAX);
    EXPECT_EQ(currency->MoneyAmount(), INT_MAX);
    currency->RemoveMoney(INT_MAX);
    currency->RemoveMoney(INT_MAX);
    currency->RemoveMoney(INT_MAX);
    EXPECT_EQ(currency->MoneyAmount(), INT_MIN);
    currency->AddMoney(INT_MAX);
    currency->SaveState();
    EXPECT_EQ(SaveStore::Current().LoadInt("Money", 0), -1) << "the key keeps its int type";
}

TEST_F(CurrencyManagerTest, MoneyIsSavedEverySecondInTheBackgroundAndWhenDisabled) {
    HeadlessRunner runner(scene);
    Make(std::nullopt);
    auto& store = SaveStore::Current();
    currency->AddMoney(100);
    runner.StepSeconds(0.5);
    // Half a second in, nothing has been written. At 1.05 s the save holds 1100, the starting 1000
    // plus the 100 added.
    EXPECT_FALSE(store.HasKey("Money"));
    runner.StepSeconds(0.55);
    EXPECT_EQ(store.LoadInt("Money", 0), 1100);

    currency->AddMoney(5);
    // The pause and the deactivation below save at once, as no time is stepped between the change
    // and the check.
    scene.NotifyPause(true);
    EXPECT_EQ(store.LoadInt("Money", 0), 1105);
    currency->AddMoney(5);
    currency->gameObject()->SetActive(false);
    EXPECT_EQ(store.LoadInt("Money", 0), 1110);
}

// Saved is empty when there is no stored money. AfterAMove puts another island on show first, and
// Raised lists the amounts expected at the money events of the last island.
struct ResetCase {
    const char* Name;
    std::optional<int> Saved;
    bool SecondStands;
    bool AfterAMove;
    int Money;
    std::vector<int> Raised;
};

TEST_F(CurrencyManagerTest, OnlyAFirstLaunchOrAMoveStartsANewlyBegunIslandAgain) {
    // A fresh start sets the money to 1000, which raises one event, and the announcement after the
    // island is created raises another, hence two entries. Where the money is kept, the
    // announcement alone remains.
    const ResetCase cases[] = {
        {"very first launch", std::nullopt, false, false, 1000, {1000, 1000}},
        {"restart with nothing bought keeps the earnings", 5000, false, false, 5000, {5000}},
        {"restart with progress", 5000, true, false, 5000, {5000}},
        {"move onto a newly begun island", 5000, false, true, 1000, {1000, 1000}},
        {"move onto an island with progress", 5000, true, true, 5000, {5000}},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the store again, since the fixture does this once per test and not once per case.
        SetUp();
        Make(c.Saved);
        if (c.AfterAMove) {
            // This first island makes the next one count as a move. It has progress, so it leaves
            // the money alone, and its events are cleared to keep them out of the comparison.
            ShowIsland(true);
            EventBus::Current().Raise(EventManager::AfterCreateMap);
            raised.clear();
        }
        ShowIsland(c.SecondStands);
        EventBus::Current().Raise(EventManager::AfterCreateMap);
        EXPECT_EQ(currency->MoneyAmount(), c.Money);
        EXPECT_EQ(raised, c.Raised);
        // The manager goes at once, so it does not react to the events of the next case beside the
        // new one.
        scene.DestroyImmediate(currency->gameObject());
        raised.clear();
    }
}

TEST_F(CurrencyManagerTest, WithNoIslandOnShowTheEventStillComesAndTheOceanGiftIsNothing) {
    Make(std::nullopt);
    EventBus::Current().Raise(EventManager::AfterCreateMap);
    // Without an island there is nothing to judge as newly begun, so the single event is the
    // announcement.
    EXPECT_EQ(raised, (std::vector<int>{1000}));
    auto* config = currency->gameObject()->AddComponent<Tarvik::ConfigManager>();
    EXPECT_EQ(config->OceanGift(), 0);
}

TEST_F(CurrencyManagerTest, TheOceanGiftGrowsWithTheStandingBuildings) {
    Make(std::nullopt);
    Tarvik::Map* map = ShowIsland(true);
    // ShowIsland makes two standing sites, and this third one makes the factor in the gift 3.
    GameObject* third = scene.CreateGameObject("Site2", map->transform());
    map->Buildings.emplace_back(third->AddComponent<Tarvik::Building>());
    map->Buildings.back()->SetConstructed(true);
    auto* config = currency->gameObject()->AddComponent<Tarvik::ConfigManager>();
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int gift = config->OceanGift();
        // The limits are 3 * 50000 and 3 * 99999: one amount is drawn and multiplied by the number
        // of standing buildings, so the gift divides by 3.
        ASSERT_GE(gift, 150000);
        ASSERT_LE(gift, 299997);
        ASSERT_EQ(gift % 3, 0);
        seen.insert(gift);
    }
    // With 50000 possible amounts, 1000 draws repeat about ten times on average, so the bound of
    // 900 leaves ample room for chance.
    EXPECT_GT(seen.size(), 900u) << "drawn anew at every read";
}
