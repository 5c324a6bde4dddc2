/*
 * Pins down the scripted advertising SDK that other tests can rely on: each load takes the next
 * outcome of the script, and each call is logged in order with the number of its advertisement.
 * Results arrive on the main loop in a later frame, or inside the call when CompleteOnMainLoop is
 * off. A shown advertisement stays open until the test closes it.
 */
#include "platform/ads/FakeAdsSdk.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The scene is declared first because the other two members refer to it: it is built before them
// and destroyed after them.
struct Fixture {
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    Fixture() { MainThread::Attach(scene); }
};

TEST(FakeAdsSdkTest, ScriptedLoadsCompleteOnTheMainLoopAndEveryCallIsLogged) {
    Fixture fixture;
    FakeAdsSdk sdk;
    sdk.Script = {FakeLoadOutcome::Success, FakeLoadOutcome::Failure, FakeLoadOutcome::NeverReady};
    std::vector<std::string> results;
    std::shared_ptr<InterstitialAd> held;
    auto record = [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        // Reading the response info is itself a logged call, which is why GetResponseInfo(#1)
        // stands in the expected log before CanShowAd.
        results.push_back(ad ? "ad " + ad->GetResponseInfo()->ToString() : "error " + error->ToString());
        if (ad) held = ad;
    };

    sdk.Initialize([&] { results.push_back("initialized"); });
    sdk.LoadInterstitial("unit-1", {}, record);
    EXPECT_TRUE(results.empty()) << "nothing completes inside the call";
    fixture.runner.StepFrames(1);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->CanShowAd());
    held->Show();
    EXPECT_FALSE(held->CanShowAd()) << "an interstitial shows once";
    held->Destroy();
    sdk.LoadInterstitial("unit-1", {}, record);
    sdk.LoadInterstitial("unit-1", {}, record);
    // Only the failure reports back. The load scripted as NeverReady stays silent through all
    // three frames, so the results end at three entries.
    fixture.runner.StepFrames(3);

    EXPECT_EQ(results, (std::vector<std::string>{"initialized", "ad ResponseId: fake-1, Adapter: Fake, Latency: 0 ms",
                                                 "error Code: 3, Message: No fill."}));
    EXPECT_EQ(sdk.Calls(),
              (std::vector<std::string>{"Initialize", "LoadInterstitial(unit-1)", "GetResponseInfo(#1)",
                                        "CanShowAd(#1) -> true", "Show(#1)", "CanShowAd(#1) -> false", "Destroy(#1)",
                                        "LoadInterstitial(unit-1)", "LoadInterstitial(unit-1)"}));
    EXPECT_EQ(sdk.Served().size(), 1u);
}

TEST(FakeAdsSdkTest, TheShownAdvertisementClosesWhenTheTestSaysSo) {
    FakeAdsSdk sdk;
    // With completion inside the call, this test needs no scene and no runner.
    sdk.CompleteOnMainLoop = false;
    std::shared_ptr<InterstitialAd> held;
    sdk.LoadInterstitial("unit-2", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { held = ad; });
    ASSERT_TRUE(held) << "completed inside the call when asked to";
    int closed = 0;
    held->OnClosed = [&] { ++closed; };
    EXPECT_FALSE(sdk.CloseShown()) << "nothing is shown yet";
    held->Show();
    EXPECT_TRUE(sdk.CloseShown());
    // The first close used up the shown advertisement, so a second one finds nothing and OnClosed
    // is not raised again.
    EXPECT_FALSE(sdk.CloseShown());
    EXPECT_EQ(closed, 1);
}

} // namespace
