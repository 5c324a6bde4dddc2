/*
 * Follows the marker that sells building sites: where it stands, what price it shows, and when a
 * tap on it buys. A purchase takes the money and builds the site at once, but the marker keeps its
 * old place and price until a later money change moves or hides it. The tests tap in that gap and
 * expect no second sale. Site i costs 51000 * (i + 1), so site 1 costs 102000 and site 2 153000.
 */
#include "RoadScene.h"

#include "core/BigNumber.h"
#include "platform/render/WorldText.h"

namespace {
using WorksiteManagerTest = RoadScene;

// Drops the height, so the marker may float above or below the site it stands on.
Engine::Vector3 FlatPosition(const Engine::Transform& transform) {
    const Engine::Vector3 at = transform.Position();
    return {at.x, 0.0f, at.z};
}
} // namespace

TEST_F(WorksiteManagerTest, TheMarkerSellsTheNextSiteOnlyAtThePriceItShows) {
    // Enough for the second site and exactly the third: a tap on the marker left over the bought site must not
    // buy the third at a price the marker does not show.
    Start(102000 + 153000);
    Engine::GameObject* marker = Marker().gameObject();
    ASSERT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(FlatPosition(*marker->transform()), FlatPosition(*Site(1).transform()));
    EXPECT_EQ(Marker().MoneyTmp->Text, "102K");
    EXPECT_TRUE(Marker().PointerBobbing());

    Marker().OnTriggered();
    EXPECT_EQ(Currency().MoneyAmount(), 153000);
    EXPECT_TRUE(Site(1).Constructed());
    EXPECT_EQ(FlatPosition(*marker->transform()), FlatPosition(*Site(1).transform())) << "stays until the next change";
    EXPECT_EQ(Marker().MoneyTmp->Text, "102K");

    Marker().OnTriggered();
    EXPECT_EQ(Currency().MoneyAmount(), 153000) << "the bought site's marker sells nothing";
    EXPECT_FALSE(Site(2).Constructed());

    Frames(60); // the next revenue moves the marker on
    EXPECT_EQ(FlatPosition(*marker->transform()), FlatPosition(*Site(2).transform()));
    EXPECT_EQ(Marker().MoneyTmp->Text, "153K");
    Marker().OnTriggered();
    EXPECT_TRUE(Site(2).Constructed());
}

TEST_F(WorksiteManagerTest, TooLittleMoneyBuysNothingAndStopsThePointer) {
    // One short of the 102000 that the second site costs.
    Start(101999);
    EXPECT_FALSE(Marker().PointerBobbing());
    EXPECT_FALSE(Marker().Pointer->gameObject()->ActiveSelf());
    // Loading may already have raised the event, so the count is compared with this one and not
    // with zero.
    const int before = Count("MoneyAmountChanged");
    Marker().OnTriggered();
    EXPECT_EQ(Currency().MoneyAmount(), 101999);
    EXPECT_EQ(Count("MoneyAmountChanged"), before) << "a refused tap raises nothing";
    EXPECT_FALSE(Site(1).Constructed());
}

TEST_F(WorksiteManagerTest, TheLastSiteHidesTheMarkerAtTheNextMoneyChangeAndNothingIsSoldPastIt) {
    // The number of sites comes from the map itself; with all but one standing, the next sale is
    // the last.
    const int sites = static_cast<int>(Engine::Resources::Load<Tarvik::Map>("Maps/Map0")->Buildings.size());
    Start(1000000, sites - 1);
    EXPECT_EQ(Marker().MoneyTmp->Text, BigNumber::ToBig(51000 * sites)); // 255K for five sites
    Marker().OnTriggered();
    EXPECT_TRUE(Island()->AllBuildingsConstructed());
    const int after = Currency().MoneyAmount();
    EXPECT_TRUE(Marker().gameObject()->ActiveSelf()) << "still standing over the last site";
    Marker().OnTriggered();
    // This call goes past the marker, so the manager itself must refuse when no site is left.
    Worksite().CreateNextBuilding();
    EXPECT_EQ(Currency().MoneyAmount(), after);
    // The amount does not matter: the change alone makes the marker look again and find nothing to
    // sell.
    Currency().AddMoney(1);
    EXPECT_FALSE(Marker().gameObject()->ActiveSelf());
}

TEST_F(WorksiteManagerTest, MoneyBeforeTheFirstIslandLeavesTheMarkerHidden) {
    store->SaveInt("Money", 500000);
    Load();
    // Ten frames are too few for the island to stand, so the money change below arrives while
    // there is no site to offer.
    Frames(10);
    Currency().AddMoney(1);
    EXPECT_FALSE(Marker().gameObject()->ActiveSelf());
    Worksite().CreateNextBuilding();
    EXPECT_EQ(Currency().MoneyAmount(), 500001);
}

TEST_F(WorksiteManagerTest, BuyingASiteClosesTheUpgradePanel) {
    Start(200000);
    Panel().ShowUpgrade(Site(0));
    ASSERT_TRUE(PanelOpen());
    Marker().OnTriggered();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Panel().CurrentBuilding(), nullptr);
}
