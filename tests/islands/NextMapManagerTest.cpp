/*
 * Checks the offer of the next island: its price, how the panel follows the money, and when a play
 * moves the game on. Tests set the money through the currency manager, read the panel back, and
 * then click its buttons or call ClickPlayBtn directly. Prices are worked out from the site counts
 * in the templates, so the expectations follow the resources. The first island stands from frame
 * 60, which is why tests run that far before they look at the offer or try a move.
 */
#include "GameScene.h"

#include "core/BigNumber.h"

#include "islands/CalculationManager.h"
#include "islands/DepotManager.h"
#include "islands/MapSO.h"
#include "islands/NextMapManager.h"
#include "islands/SessionGiftManager.h"
#include "platform/ui/Image.h"
#include "ui/CustomButton.h"
#include "ui/NextMapPanel.h"
#include "ui/UIManager.h"

using namespace Engine;

namespace {
class NextMapManagerTest : public GameScene {
protected:
    Tarvik::NextMapPanel& Panel() { return *Tarvik::UIManager::Instance()->NextMapPanel; }
    // Each site of the island being left adds 600,000 to the price of leaving it, so five sites
    // give 3,000,000.
    static int Threshold(int index) {
        auto* map = Resources::Load<Tarvik::Map>("Maps/Map" + std::to_string(index));
        return 600000 * static_cast<int>(map->Buildings.size());
    }
    // Adds the difference instead of writing the amount, so the change takes the usual path and
    // the panel hears of it. Going from 1,000 to -500 adds -1,500.
    void SetMoney(int value) { Currency().AddMoney(value - Currency().MoneyAmount()); }
    static void Click(Tarvik::CustomButton& button) { button.OnPointerClick(PointerEventData{}); }
    const std::shared_ptr<Sprite>& OfferSprite() {
        return Panel().OpenBtn->gameObject()->GetComponent<Image>()->GetSprite();
    }
};
} // namespace

TEST_F(NextMapManagerTest, TheSceneWakesTheThresholdBeforeTheMoneyBeforeTheGift) {
    Load();
    const auto components = Find("Managers")->GetComponents<Component>();
    // The place in the component list is taken as the wake order, and a component that is not
    // there gives -1.
    auto at = [&](std::string_view type) {
        for (size_t i = 0; i < components.size(); ++i)
            if (components[i]->GetType().Name == type) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("Tarvik.NextMapManager"), at("Tarvik.CurrencyManager"));
    EXPECT_LT(at("Tarvik.CurrencyManager"), at("Tarvik.SessionGiftManager"));
    // A missing NextMapManager would pass the first comparison with its -1. This check rules that
    // out, and through the two comparisons above it also proves that the other two are present.
    EXPECT_GE(at("Tarvik.NextMapManager"), 0);
}

TEST_F(NextMapManagerTest, TheOfferFollowsTheMoneyAndPlayMovesOnlyAtTheThreshold) {
    Load();
    Frames(60);
    const int threshold = Threshold(0);
    auto& offer = Panel();
    struct Case {
        int Money;
        bool Enough;
    };
    // The last amount comes after the threshold was reached, so it also shows that the offer goes
    // back to the price and the button is disabled again.
    for (const Case c : {Case{threshold - 1, false}, Case{threshold, true}, Case{-500, false}}) {
        SCOPED_TRACE(c.Money);
        SetMoney(c.Money);
        EXPECT_EQ(offer.CostTmp->GetText(),
                  c.Enough ? std::string("Play Next Map") : "Next Map: " + BigNumber::ToBig(threshold));
        EXPECT_EQ(OfferSprite(), offer.OpenBtnSpites[c.Enough ? 1 : 0]);
        EXPECT_EQ(offer.OpenBtn->IsEnabled, c.Enough);
    }
    EXPECT_EQ(BigNumber::ToBig(3000000), "3M");

    // The play group opened at the threshold stays open when the money falls; play then does nothing.
    SetMoney(threshold);
    Click(*offer.OpenBtn);
    EXPECT_TRUE(offer.PlayGroup->ActiveSelf());
    SetMoney(threshold - 1);
    EXPECT_TRUE(offer.PlayGroup->ActiveSelf());
    events.clear();
    // The group is still open from when the money was enough, so play has to compare the money
    // again at the click.
    Click(*offer.PlayBtn);
    EXPECT_EQ(Levels().CurrentIndex(), 0);
    EXPECT_EQ(Count("MapDestroyed"), 0);
    Click(*offer.CloseBtn);
    EXPECT_FALSE(offer.PlayGroup->ActiveSelf());

    // At the threshold: no money taken by the move, the newly begun island starts at 1,000, no second gift.
    SetMoney(threshold);
    Click(*offer.OpenBtn);
    Click(*offer.PlayBtn);
    EXPECT_EQ(Levels().CurrentIndex(), 1);
    EXPECT_EQ(Currency().MoneyAmount(), 1000);
    EXPECT_EQ(store->LoadInt("GameLevelIndex", -1), 1);
    EXPECT_EQ(store->LoadInt("Money", -1), 1000);
    // The price is now that of leaving the new island, counted from its own sites.
    EXPECT_EQ(Tarvik::NextMapManager::Instance()->NextMapCost(), Threshold(1));
    EXPECT_EQ(offer.Icon->GetSprite(), Tarvik::DepotManager::Instance()->MapSos[1]->Icon);
    EXPECT_FALSE(offer.PlayGroup->ActiveInHierarchy());
    const int last = Levels().MapAmount - 1;
    EXPECT_EQ(offer.SubMain->ActiveSelf(), last > 1) << "an offer only while another island follows";
    // Walks through the remaining islands so that the checks below run on the last one. With two
    // islands, last is 1 and the loop does not run.
    for (int index = 1; index < last; ++index) {
        SetMoney(Threshold(index));
        Tarvik::NextMapManager::Instance()->ClickPlayBtn();
        ASSERT_EQ(Levels().CurrentIndex(), index + 1);
    }
    EXPECT_FALSE(offer.SubMain->ActiveSelf()) << "the last island: no offer";

    // The last island has no next one, whatever the money.
    SetMoney(10000000);
    events.clear();
    // The offer is hidden on the last island, so the method is called directly to show that it
    // refuses by itself.
    Tarvik::NextMapManager::Instance()->ClickPlayBtn();
    EXPECT_EQ(Levels().CurrentIndex(), last);
    EXPECT_EQ(Count("MapDestroyed"), 0);
}

TEST_F(NextMapManagerTest, APlayBeforeTheFirstIslandDoesNothing) {
    // Enough for the price of an ordinary island and, with the gift added, still below the int
    // limit of 2,147,483,647. Money is therefore no reason for the play to be refused.
    store->SaveInt("Money", 2000000000);
    Load();
    // Half a second is half the way to the frame in which the first island is built.
    Frames(30);
    Tarvik::NextMapManager::Instance()->ClickPlayBtn();
    EXPECT_EQ(Levels().CurrentIndex(), 0);
    Frames(30);
    EXPECT_EQ(Island()->Name(), "Map0");
}

TEST_F(NextMapManagerTest, AnIslandDataAssetWithoutSitesIsReportedAndNeverMakesTheMoveFree) {
    struct Case {
        int Amount;
        int Threshold;
    };
    // 4,000 sites would pass the int range: the threshold saturates instead of turning negative.
    for (const Case c : {Case{0, Threshold(0)}, Case{-3, Threshold(0)}, Case{4000, 2147483647}}) {
        SCOPED_TRACE(c.Amount);
        SetUp();
        Load();
        Frames(60);
        Tarvik::DepotManager::Instance()->MapSos[0]->BuildingAmount = c.Amount;
        Log::ClearCapture();
        EXPECT_EQ(Tarvik::CalculationManager::Instance()->MapCost(0), c.Threshold);
        // The second call must give the same price without a second error; the count below covers
        // both calls.
        EXPECT_EQ(Tarvik::CalculationManager::Instance()->MapCost(0), c.Threshold);
        EXPECT_EQ(LogLinesWith(LogLevel::Error, "MapSos/Map0.json: Tarvik.MapSO: BuildingAmount"), 1);
        TearDown();
    }
}
