/*
 * Drives the building upgrade panel by taps, button presses, fixed steps and money changes, and
 * checks its widgets, the building's levels and the money left. Most cases take the same path:
 * Start sets the money, OnTriggered on a site opens the panel for that building, Press buys a
 * level, and FixedSteps repeats the purchase until Release. Rows and buttons are expected to
 * follow purchases and money changes at once. The last case builds a small scene of its own to
 * check the report of unset editor fields.
 */
#include "../islands/RoadScene.h"

#include "islands/DepotManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Tarvik::UiUpgradeType;

namespace {
using BuildingUpgradePanelTest = RoadScene;
} // namespace

TEST_F(BuildingUpgradePanelTest, TapsOpenSwitchAndCloseThePanel) {
    Start(1000, 2);
    Tarvik::Building& a = Site(0);
    Tarvik::Building& b = Site(1);
    a.OnTriggered();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Panel().CurrentBuilding(), &a);
    EXPECT_EQ(Panel().Title->GetText(), Tarvik::BuildingUpgradePanel::TitleOf(a.BuildingType));
    // While the panel is open, a tap on another building switches it and its rows in place. The
    // second tap on the building shown closes it and clears the current building.
    b.OnTriggered();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Panel().CurrentBuilding(), &b);
    EXPECT_EQ(Row(0).Building(), &b);
    b.OnTriggered();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Panel().CurrentBuilding(), nullptr);
}

TEST_F(BuildingUpgradePanelTest, TitlesSplitTheKindsNameAndNameUnknownNumbersByTheirDigits) {
    using Tarvik::BuildingType;
    // A space goes before an inner capital or a digit, and a value without an enumerator falls
    // back to its number.
    EXPECT_EQ(Tarvik::BuildingUpgradePanel::TitleOf(BuildingType::IceCreamShop), "Ice Cream Shop");
    EXPECT_EQ(Tarvik::BuildingUpgradePanel::TitleOf(BuildingType::Supermarket2), "Supermarket 2");
    EXPECT_EQ(Tarvik::BuildingUpgradePanel::TitleOf(static_cast<BuildingType>(9999)), "9999");
}

TEST_F(BuildingUpgradePanelTest, TheLastLevelTurnsTheButtonOff) {
    // The level is stored under the upgrade's Id and must be saved before Start, so that the site
    // comes up at level 49, one below the last.
    store->SaveInt(Engine::Resources::Load<Tarvik::Map>("Maps/Map0")
                       ->Buildings[0]
                       ->GetBuildingUpgrade(UiUpgradeType::Productivity)
                       ->Id,
                   49);
    Start(100000);
    Site(0).OnTriggered();
    auto& depot = *Tarvik::DepotManager::Instance();
    EXPECT_EQ(Button(0).Bkg->GetSprite(), depot.UpgradeButtonSprites[0]);
    // The price grows by 1200 a level: 1200 for the first, 50 * 1200 = 60000 for the fiftieth.
    // That leaves 40000 of the 100000, and the label then moves on to 51 * 1200 = 61200.
    EXPECT_EQ(Button(0).MoneyTmp->GetText(), "60K");
    Press(0);
    EXPECT_EQ(Level(Site(0), UiUpgradeType::Productivity), 50);
    EXPECT_EQ(Currency().MoneyAmount(), 40000);
    // Sprite 0 is the active look and sprite 1 the inactive one; the grey material and the raycast
    // flag must change along with it.
    EXPECT_EQ(Button(0).Bkg->GetSprite(), depot.UpgradeButtonSprites[1]);
    EXPECT_EQ(Button(0).MoneyImg->GetMaterial(), depot.GreyScale);
    EXPECT_FALSE(Button(0).Bkg->RaycastTarget);
    EXPECT_EQ(Row(0).Lv->GetText(), "Lv.50");
    EXPECT_FLOAT_EQ(Row(0).Fill->FillAmount(), 1.0f);
    EXPECT_EQ(Button(0).MoneyTmp->GetText(), "61.2K") << "the price level 50 would have, on the inactive look";
    FixedSteps(20);
    EXPECT_EQ(Currency().MoneyAmount(), 40000) << "a held button buys nothing past level 50";
}

TEST_F(BuildingUpgradePanelTest, AHoldBuysAtThePressThenAtTheSeventhStepAndEverySixth) {
    // Purchases are 1 + (Steps - 1) / 6 in whole numbers: 6 steps give 1, 7 give 2, and 33 give 1
    // + 32 / 6 = 6.
    const struct { int Steps, Purchases; } cases[] = {{1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {19, 4}, {33, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Steps) + " fixed steps");
        // The fixture is already set up when the body starts, so each pass tears down first and
        // then begins again from level 0.
        TearDown();
        SetUp();
        // Enough that money never limits the hold: six levels cost 1200 * 21 = 25200.
        Start(500000);
        Site(0).OnTriggered();
        Press(0);
        FixedSteps(c.Steps);
        Release(0);
        // Further steps after the release show that the hold has ended, as they would otherwise
        // add purchases.
        FixedSteps(20);
        EXPECT_EQ(Level(Site(0), UiUpgradeType::Productivity), c.Purchases);
    }
}

TEST_F(BuildingUpgradePanelTest, AHoldStopsWhenTheMoneyRunsOut) {
    Start(1200 + 2400 + 3600); // exactly three levels
    Site(0).OnTriggered();
    Press(0);
    // Forty steps would allow 1 + 39 / 6 = 7 purchases, so it is the money that stops the hold at
    // three.
    FixedSteps(40);
    EXPECT_EQ(Level(Site(0), UiUpgradeType::Productivity), 3);
    EXPECT_EQ(Currency().MoneyAmount(), 0);
    EXPECT_FALSE(Button(0).Bkg->RaycastTarget) << "the event system answers this with the exit";
}

TEST_F(BuildingUpgradePanelTest, AHoldEndsWhenThePanelHidesAndNeverBuysWithoutAPress) {
    Start(500000);
    Site(0).OnTriggered();
    Press(0);
    EXPECT_TRUE(Button(0).Held());
    Panel().Hide(); // a second finger on the close button
    // No Release is sent in this case, so hiding the panel has to end the hold by itself.
    EXPECT_FALSE(Button(0).Held());
    Site(0).OnTriggered();
    // A hold that outlived the hiding would reach its repeat steps within these thirty and raise
    // the level above 1.
    FixedSteps(30);
    EXPECT_EQ(Level(Site(0), UiUpgradeType::Productivity), 1) << "only the press bought";
}

TEST_F(BuildingUpgradePanelTest, RowsFollowTheLastBuildingWhileClosedAndForgetItWhenItIsGone) {
    Start(1000);
    Site(0).OnTriggered();
    // 1000 is less than the first price of 1200, so the button starts inactive; the 5000 added
    // later makes it affordable.
    EXPECT_FALSE(Button(0).Bkg->RaycastTarget);
    Site(0).OnTriggered(); // closed
    Currency().AddMoney(5000);
    EXPECT_TRUE(Button(0).Bkg->RaycastTarget) << "a money change while closed refreshes the rows";
    world->scene.Destroy(Island()->gameObject());
    // The frame lets the destruction take place before the row is read.
    Frames(1);
    EXPECT_EQ(Row(0).Building(), nullptr);
    Currency().AddMoney(1); // no row reads the gone building
    // Nothing is compared after this: the case passes if the money change and this event both get
    // through with no building in the row.
    Engine::EventBus::Current().Raise(Tarvik::EventManager::BuildingUpgraded);
}

TEST_F(BuildingUpgradePanelTest, ABuildingWithoutATrackShowsLevelZeroAndCannotBuy) {
    Start(500000);
    Tarvik::Building& building = Site(0);
    // The entry is removed before the tap, so the row meets a building that has no Training track
    // when the panel opens.
    std::erase_if(building.BuildingUpgrades, [](const auto& entry) { return entry.Key == UiUpgradeType::Training; });
    building.OnTriggered();
    EXPECT_EQ(Row(1).Lv->GetText(), "Lv.0");
    EXPECT_FLOAT_EQ(Row(1).Fill->FillAmount(), 0.0f);
    EXPECT_FALSE(Button(1).Bkg->RaycastTarget);
    // With 500000 at hand the refusal cannot come from a lack of money, only from the absent
    // track.
    Press(1);
    FixedSteps(10);
    Release(1);
    EXPECT_EQ(Currency().MoneyAmount(), 500000);
}

TEST_F(BuildingUpgradePanelTest, EmptyEditorFieldsOfTheRoadAreReportedWithTheirObjectAtLoad) {
    Engine::Scene scene("Faulty");
    Engine::ScopedCurrentScene current(scene);
    Engine::GameObject* root = scene.CreateInert("Road");
    scene.CreateInert("Panel", root->transform())->AddComponent<Tarvik::BuildingUpgradePanel>();
    scene.CreateInert("Row", root->transform())->AddComponent<Tarvik::UpgradeRow>();
    scene.CreateInert("Button", root->transform())->AddComponent<Tarvik::UpgradeButton>();
    scene.CreateInert("Marker", root->transform())->AddComponent<Tarvik::WorksiteLocation>();
    scene.CreateInert("Effect", root->transform())->AddComponent<Tarvik::UpgradeParticles>();
    auto* managers = scene.CreateInert("Managers", root->transform());
    managers->AddComponent<Tarvik::WorksiteManager>();
    managers->AddComponent<Tarvik::ParticleManager>();
    // Drops what was logged while the objects were built, so that the counts below cover the
    // report alone.
    Engine::Log::ClearCapture();
    // Only the root is passed, so the report has to reach the children itself and name each by its
    // path from "Road". Two components on one object, as on "Managers", are told apart by type
    // name.
    Engine::SceneLoader::ReportMissingEditorData("Scenes/Game.json", {root});
    for (const char* line :
         {"Road/Panel: Tarvik.BuildingUpgradePanel.Title is not set",
          "Road/Panel: Tarvik.BuildingUpgradePanel.CloseBtn is not set", "Road/Row: Tarvik.UpgradeRow.Lv is not set",
          "Road/Row: Tarvik.UpgradeRow.Fill is not set", "Road/Row: Tarvik.UpgradeRow.UpgradeButton is not set",
          "Road/Button: Tarvik.UpgradeButton.Bkg is not set", "Road/Button: Tarvik.UpgradeButton.MoneyImg is not set",
          "Road/Button: Tarvik.UpgradeButton.MoneyTmp is not set",
          "Road/Marker: Tarvik.WorksiteLocation.Pointer is not set",
          "Road/Marker: Tarvik.WorksiteLocation.MoneyTmp is not set",
          "Road/Effect: Tarvik.UpgradeParticles.SubMain is not set",
          "Road/Managers: Tarvik.WorksiteManager.WorksiteLocation is not set",
          "Road/Managers: Tarvik.ParticleManager.UpgradeParticles is not set"})
        EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, line), 1) << line;
}
