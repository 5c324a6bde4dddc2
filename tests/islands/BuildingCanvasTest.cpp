/*
 * Checks the canvas that hangs over a standing building: a money figure that rises at each revenue
 * and an arrow that tells whether an upgrade can be paid. The tests start an island with a chosen
 * amount of money, let frames pass at 60 to the second and read the canvas through its building.
 * The later tests cover templates with missing parts, a template that cannot be found, and the
 * search for the points a canvas is placed at.
 */
#include "RoadScene.h"
#include "support/ScopedResourceRoot.h"

#include "islands/BuildingCanvas.h"
#include "islands/EtcPoints.h"
#include "islands/UpImg.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenService.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {
using BuildingCanvasTest = RoadScene;

// Gives null while the building has no canvas, as for a site that does not stand yet. The building
// itself must have its EtcPoints.
Tarvik::BuildingCanvas* CanvasOf(Tarvik::Building& building) {
    return building.EtcPoints->BuildingCanvas();
}
} // namespace

TEST_F(BuildingCanvasTest, TheFigureRisesAtEachRevenueAndNeverBefore) {
    Start(1000);
    Tarvik::BuildingCanvas* canvas = CanvasOf(Site(0));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform()->Parent(), Site(0).transform());
    EXPECT_EQ(canvas->transform()->Position(), Site(0).EtcPoints->CanvasPoint->Position());
    EXPECT_FALSE(canvas->MoneyMain->gameObject()->ActiveSelf()) << "no figure before the first revenue";
    EXPECT_EQ(CanvasOf(Site(1)), nullptr) << "a site that does not stand has no canvas";

    Frames(59); // frame 120: the first revenue
    EXPECT_TRUE(canvas->MoneyMain->gameObject()->ActiveSelf());
    EXPECT_EQ(canvas->MoneyTmp->Text, "100");
    // The figure has just set out, so it is still below 1; one frame before the next revenue it
    // has reached 5 and begun to fade, and the revenue then sends it back down.
    EXPECT_LT(canvas->MoneyMain->LocalPosition().y, 1.0f);
    Frames(59); // just before the next revenue restarts it: the eased 2 s sequence is past its rise
    EXPECT_NEAR(canvas->MoneyMain->LocalPosition().y, 5.0f, 1e-4f);
    EXPECT_LT(canvas->MoneyTmp->TextColor.a, 1.0f);
    Frames(1);
    EXPECT_LT(canvas->MoneyMain->LocalPosition().y, 1.0f) << "restarted from its start";
}

TEST_F(BuildingCanvasTest, TheArrowFollowsWhetherATrackCanBeBought) {
    // The second site costs 102000, so buying it leaves 1100. The first building's next revenue of
    // 100 brings that to 1200, exactly the price of a first level.
    Start(102000 + 1100);
    Tarvik::BuildingCanvas* canvas = CanvasOf(Site(0));
    EXPECT_TRUE(canvas->UpImg->gameObject()->ActiveSelf()) << "money for a level at the first money change";
    Worksite().CreateNextBuilding(); // money 1100 left: below the first level's 1200
    EXPECT_FALSE(canvas->UpImg->gameObject()->ActiveSelf());
    Frames(60);
    EXPECT_TRUE(canvas->UpImg->gameObject()->ActiveSelf()) << "1200 after the next revenue";
    ASSERT_NE(CanvasOf(Site(1)), nullptr);
    EXPECT_TRUE(CanvasOf(Site(1))->UpImg->gameObject()->ActiveSelf());
}

TEST_F(BuildingCanvasTest, PayingForTenMinutesAddsNoTweens) {
    Start(102000, 1);
    Worksite().CreateNextBuilding();
    Frames(60 * 5);
    auto& tweens = Engine::Tween::ServiceFor(nullptr);
    // The count is taken after five seconds, when the figures have been restarted several times.
    // Ten more minutes bring some 600 revenues per site, so even one tween left behind at each
    // would be plain to see.
    const int early = tweens.Count();
    Frames(60 * 600);
    EXPECT_EQ(tweens.Count(), early);
}

TEST_F(BuildingCanvasTest, ACanvasTemplateWithoutItsPartsIsRefused) {
    Engine::Scene scene("Templates");
    Engine::ScopedCurrentScene current(scene);
    auto* canvas = scene.CreateInert("BuildingCanvas")->AddComponent<Tarvik::BuildingCanvas>();
    // The check names the first part that is missing, so the test adds parts step by step and sees
    // the reported field move from UpImg to MoneyMain's text and then to none.
    auto fault = canvas->CheckLoadedData();
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Field, "UpImg");
    canvas->UpImg = scene.CreateInert("UpImg", canvas->transform())->AddComponent<Tarvik::UpImg>();
    canvas->MoneyMain = scene.CreateInert("MoneyMain", canvas->transform())->transform();
    EXPECT_EQ(canvas->CheckLoadedData()->Field, "MoneyTmp");
    canvas->MoneyTmp = scene.CreateInert("MoneyTmp", canvas->MoneyMain.Get())->AddComponent<Engine::WorldText>();
    EXPECT_FALSE(canvas->CheckLoadedData().has_value());
}

TEST_F(BuildingCanvasTest, AMissingCanvasTemplateIsReportedOnceAndTheBuildingsStillPay) {
    // Enough for the second site (102000) and the third (153000), which the two triggers below
    // build.
    Start(102000 + 153000);
    const Testing::TempFolder scratchEmpty("tarvik-no-canvas-template");
    const std::filesystem::path empty = scratchEmpty.Path();
    std::filesystem::create_directories(empty);
    ScopedResourceRoot root(empty);
    // A template loaded by an earlier test could still be in the cache and would hide that the
    // folder is empty.
    Engine::Resources::ClearCache();
    Marker().OnTriggered();
    // The number of reports is remembered rather than fixed at one; building the third site must
    // not add to it.
    const int reported = LogLinesWith(Engine::LogLevel::Error, "MapEtc/BuildingCanvas");
    EXPECT_GT(reported, 0);
    EXPECT_EQ(CanvasOf(Site(1)), nullptr);
    Frames(60);
    Marker().OnTriggered();
    EXPECT_TRUE(Site(2).Constructed());
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, "MapEtc/BuildingCanvas"), reported) << "said once";
    const int before = Currency().MoneyAmount();
    Frames(60);
    EXPECT_EQ(Currency().MoneyAmount(), before + 3 * 100) << "three sites pay without canvases";
}

TEST_F(BuildingCanvasTest, FindPointsFillsThePointsFromNamedDescendants) {
    Engine::Scene scene("Points");
    Engine::ScopedCurrentScene current(scene);
    Engine::GameObject* site = scene.CreateInert("Site");
    auto* points = site->AddComponent<Tarvik::EtcPoints>();
    // The point sits two levels below the site, so a search among direct children alone would miss
    // it.
    Engine::GameObject* deep = scene.CreateInert("Model", site->transform());
    Engine::GameObject* canvasPoint = scene.CreateInert("CanvasPoint", deep->transform());
    points->FindPoints();
    EXPECT_EQ(points->CanvasPoint.Get(), canvasPoint->transform());
    EXPECT_FALSE(points->EntrancePoint) << "no descendant of that name";
}
