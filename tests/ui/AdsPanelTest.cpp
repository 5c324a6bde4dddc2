/*
 * Plays the game scene against a fake ads SDK and checks the interstitial ad by captured log
 * lines, recorded SDK calls and the level index. The fixture makes the fake current before a case
 * calls Load, MoveOn then takes the game to the next island, and AdLines and CallsWith read back
 * what happened. The current SDK and the platform are global state, so TearDown resets both.
 */
#include "../islands/GameScene.h"

#include "islands/NextMapManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/FakeAdsSdk.h"
#include "platform/tasks/MainThread.h"
#include "ui/AdsPanel.h"
#include "ui/UIManager.h"

#include <algorithm>

using namespace Engine;

namespace {
class AdsPanelTest : public GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        // A new fake for each SetUp starts with its own call record, so the counts in one pass of
        // a loop do not include those of the pass before.
        sdk = std::make_shared<FakeAdsSdk>();
        AdsSdk::SetCurrent(sdk);
    }
    void TearDown() override {
        // The scene goes first, while the fake is still current, and only then is the SDK cleared.
        GameScene::TearDown();
        AdsSdk::SetCurrent(nullptr);
        Application::SetPlatform(RuntimePlatform::Desktop);
    }
    /// Plays to the first island with the threshold reached, then presses play.
    void MoveOn() {
        Frames(60);
        Currency().AddMoney(10000000);
        Tarvik::NextMapManager::Instance()->ClickPlayBtn();
    }
    static std::vector<std::string> AdLines() {
        std::vector<std::string> lines;
        // The space before "ad" keeps out words that merely contain the letters, such as "Load"; a
        // word that starts with them, such as "added", would still match.
        for (const auto& line : Log::Captured())
            if (line.Text.find(" ad") != std::string::npos) lines.push_back(line.Text);
        return lines;
    }
    int CallsWith(std::string_view part) const {
        // Only the start of a call is compared, so "LoadInterstitial" counts those calls whatever
        // arguments follow.
        return static_cast<int>(std::count_if(sdk->Calls().begin(), sdk->Calls().end(),
                                              [&](const std::string& call) { return call.find(part) == 0; }));
    }
    std::shared_ptr<FakeAdsSdk> sdk;
};
} // namespace

TEST_F(AdsPanelTest, PhonesShowTheLoadedAdAtTheMoveAndLoadTheNextDesktopsOnlyLoad) {
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::Desktop}) {
        SCOPED_TRACE(platform == RuntimePlatform::Android ? "android" : "desktop");
        // gtest has already run SetUp once before the body and runs TearDown once after it, so
        // both must bear being called twice in a row.
        SetUp();
        Application::SetPlatform(platform);
        Load();
        MoveOn();
        // Load completions wait for the main loop, so this frame lets the second ad report before
        // the log is compared.
        Frames(1);
        EXPECT_EQ(Levels().CurrentIndex(), 1);
        std::vector<std::string> expected{"Loading the interstitial ad.",
                                          "Interstitial ad loaded with response : ResponseId: fake-1, Adapter: Fake, "
                                          "Latency: 0 ms"};
        // On Android the move shows ad 1, destroys it and loads ad 2; on the desktop the log ends
        // after the first load.
        if (platform == RuntimePlatform::Android)
            expected.insert(expected.end(), {"Showing interstitial ad.", "Loading the interstitial ad.",
                                             "Interstitial ad loaded with response : ResponseId: fake-2, Adapter: "
                                             "Fake, Latency: 0 ms"});
        EXPECT_EQ(AdLines(), expected);
        EXPECT_EQ(CallsWith("Show(#1)"), platform == RuntimePlatform::Android ? 1 : 0);
        EXPECT_EQ(CallsWith("Destroy(#1)"), platform == RuntimePlatform::Android ? 1 : 0);
        TearDown();
    }
}

TEST_F(AdsPanelTest, AMoveBeforeTheLoadAndAfterAFailureGoesOnWithoutTheAdAndWithoutAnotherLoad) {
    for (FakeLoadOutcome outcome : {FakeLoadOutcome::NeverReady, FakeLoadOutcome::Failure}) {
        SCOPED_TRACE(outcome == FakeLoadOutcome::NeverReady ? "never ready" : "failure");
        SetUp();
        sdk->Default = outcome;
        Application::SetPlatform(RuntimePlatform::IPhone);
        Load();
        MoveOn();
        EXPECT_EQ(Levels().CurrentIndex(), 1) << "the move does not wait for the ad";
        auto* ads = Tarvik::UIManager::Instance()->AdsPanel.Get();
        ads->ShowInterstitial();
        // One line comes from the move and one from the direct call above.
        EXPECT_EQ(Log::Count(LogLevel::Error, "Interstitial ad is not ready yet."), 2);
        EXPECT_EQ(Log::Count(LogLevel::Error, "interstitial ad failed to load an ad with error : Code: 3, "
                                              "Message: No fill."),
                  outcome == FakeLoadOutcome::Failure ? 1 : 0);
        EXPECT_EQ(CallsWith("LoadInterstitial"), 1) << "no retry for the run";
        TearDown();
    }
}

TEST_F(AdsPanelTest, ACompletionAfterThePanelIsGoneDestroysItsAd) {
    Load();
    auto* ads = Tarvik::UIManager::Instance()->AdsPanel.Get();
    // No frame runs between this call and the destruction of the panel, so the completion is still
    // queued when its panel goes.
    ads->Initialize();
    ASSERT_EQ(MainThread::PendingCount(), 1u) << "the completion waits for the main loop";
    world->scene.DestroyImmediate(ads);
    Frames(1);
    // Fatal, since the next check indexes the list.
    ASSERT_EQ(sdk->Served().size(), 1u);
    EXPECT_FALSE(sdk->Served()[0]->CanShowAd());
    EXPECT_EQ(CallsWith("Destroy(#1)"), 1);
    EXPECT_EQ(AdLines(), std::vector<std::string>{"Loading the interstitial ad."}) << "nothing stored, nothing said";
}
