/*
 * Runs the simulated advertising SDK through a headless scene: loads that finish on a worker after
 * a real delay or in the next frame, loads that fail, and the placeholder that stands in for a
 * shown advertisement. Callbacks reach the test only while frames are stepped, so each test loads,
 * steps, then reads its Result. The last test loads small scene files to check where the ad unit
 * id comes from.
 */
#include "platform/ads/SimulatedAdsSdk.h"
#include "platform/ads/AdPlaceholder.h"
#include "platform/ads/AdsSettings.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/tasks/MainThread.h"

#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Engine;

namespace {

class SimulatedAdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is static state, so it is reset before and after each test to keep a pointer
        // position or press from leaking into the next one.
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Log::SetEcho(false);
        MainThread::Attach(scene);
        scene.Service<InputSystem>();
    }
    void TearDown() override { Input::Reset(); }

    // Done tells a callback that has run from one still awaited, which the empty Ad and Error
    // alone could not. Thread records where the callback ran.
    struct Result {
        bool Done = false;
        std::shared_ptr<InterstitialAd> Ad;
        std::optional<AdError> Error;
        std::thread::id Thread;
    };
    // The callback holds a reference, so the Result must outlive the load; the tests declare it
    // outside the scope of any SDK that may still be waiting.
    InterstitialLoadCallback Into(Result& result) {
        return [&result](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            result = {true, std::move(ad), std::move(error), std::this_thread::get_id()};
        };
    }
    // Steps frames until the load completes, for at most two seconds of real time.
    void WaitFor(const Result& result) {
        // The worker's delay passes in real time, which stepped frames do not advance, hence the
        // steady clock and the short sleeps. Running out of time is not reported here, so the
        // caller must check Done.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!result.Done && std::chrono::steady_clock::now() < until) {
            runner.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

TEST_F(SimulatedAdsSdkTest, AWorkerLoadCompletesOnTheMainLoopAfterItsDelay) {
    // Equal bounds fix the random delay at 0.05 s, which is why the response info below can be
    // expected to say exactly 50 ms.
    SimulatedAdsSdk sdk({.Immediate = false, .MinLoadSeconds = 0.05f, .MaxLoadSeconds = 0.05f});
    Result result;
    sdk.LoadInterstitial("sim-unit", {}, Into(result));
    runner.StepFrames(1);
    EXPECT_FALSE(result.Done) << "the load takes its time";
    WaitFor(result);
    ASSERT_TRUE(result.Done);
    // The wait happens on a worker, but the callback must run on the thread that steps the frames,
    // where game code may touch the scene.
    EXPECT_EQ(result.Thread, std::this_thread::get_id());
    ASSERT_TRUE(result.Ad);
    EXPECT_FALSE(result.Error);
    EXPECT_TRUE(result.Ad->CanShowAd());
    EXPECT_EQ(result.Ad->GetResponseInfo()->ToString(), "ResponseId: sim-1, Adapter: Simulated, Latency: 50 ms");
    result.Ad->Destroy();
    EXPECT_FALSE(result.Ad->CanShowAd());
    EXPECT_FALSE(result.Ad->GetResponseInfo());
}

TEST_F(SimulatedAdsSdkTest, LoadsFailWithoutAnAdUnitOrWithoutFill) {
    SimulatedAdsSdk sdk({.Immediate = true});
    Result missingUnit;
    sdk.LoadInterstitial("", {}, Into(missingUnit));
    // A fill rate of 0 makes the failure certain, so it can be told from a missing unit by its
    // code: 3 here, 1 there.
    SimulatedAdsSdk empty({.Immediate = true, .FillRate = 0});
    Result noFill;
    empty.LoadInterstitial("sim-unit", {}, Into(noFill));
    runner.StepFrames(1);
    ASSERT_TRUE(missingUnit.Done && noFill.Done) << "immediate loads complete in the next frame";
    EXPECT_FALSE(missingUnit.Ad);
    EXPECT_EQ(missingUnit.Error->ToString(), "Code: 1, Message: Invalid ad unit id.");
    EXPECT_EQ(noFill.Error->ToString(), "Code: 3, Message: No fill.");
}

TEST_F(SimulatedAdsSdkTest, ALoadStillWaitingWhenTheSdkGoesNeverCompletes) {
    Result result;
    {
        SimulatedAdsSdk sdk({.MinLoadSeconds = 5, .MaxLoadSeconds = 5});
        sdk.LoadInterstitial("sim-unit", {}, Into(result));
    }
    // The SDK is already destroyed; these frames give a callback it might have left in the main
    // loop the chance to run.
    runner.StepFrames(2);
    EXPECT_FALSE(result.Done);
}

TEST_F(SimulatedAdsSdkTest, AShownPlaceholderCoversTheWindowAndClosesAfterThreeSecondsOrATap) {
    SimulatedAdsSdk sdk({.Immediate = true});
    Result first, second;
    sdk.LoadInterstitial("sim-unit", {}, Into(first));
    sdk.LoadInterstitial("sim-unit", {}, Into(second));
    runner.StepFrames(1);
    ASSERT_TRUE(first.Ad && second.Ad);
    int closed = 0;
    first.Ad->OnClosed = [&] { ++closed; };

    first.Ad->Show();
    first.Ad->Destroy(); // the game destroys the handle right after showing; the placeholder stays
    // A point near the corner shows that the placeholder reaches the edges and not just the
    // middle.
    Input::Push(InputEvent::MouseMove({10, 10}));
    runner.StepFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUi()) << "the placeholder covers everything";
    // With the frame above this is just over 2.5 s, still short of three; the next 0.6 s passes
    // the limit at about 3.1 s.
    runner.StepSeconds(2.5);
    EXPECT_TRUE(scene.FindObjectOfType<AdPlaceholder>());
    runner.StepSeconds(0.6);
    EXPECT_FALSE(scene.FindObjectOfType<AdPlaceholder>());
    EXPECT_EQ(closed, 1);
    // The pointer state is worked out during a frame, so it takes one more after the closing to
    // see the window uncovered.
    runner.StepFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUi());

    second.Ad->OnClosed = [&] { ++closed; };
    second.Ad->Show();
    runner.StepFrames(1);
    const Vector2 middle{static_cast<float>(Camera::ScreenWidth()) * 0.5f,
                         static_cast<float>(Camera::ScreenHeight()) * 0.5f};
    // Press and release go into separate frames, so that the tap is seen as two steps, as from a
    // real mouse.
    Input::Push(InputEvent::MouseDown(0, middle));
    runner.StepFrames(1);
    Input::Push(InputEvent::MouseUp(0, middle));
    runner.StepFrames(1);
    EXPECT_EQ(closed, 2) << "a tap closes it at once";
    EXPECT_FALSE(second.Ad->CanShowAd());
    second.Ad->Show();
    runner.StepFrames(1);
    EXPECT_FALSE(scene.FindObjectOfType<AdPlaceholder>()) << "a shown advertisement does not show again";
}

TEST(AdsSettingsTest, TheAdUnitIsTheValueTheSceneGivesIt) {
    Log::SetEcho(false);
    const Testing::TempFolder scratchRoot("tarvik-ads-settings-test");
    const std::filesystem::path root = scratchRoot.Path();
    std::filesystem::create_directories(root / "Scenes");
    // The stream is a temporary and closes at the end of the statement, so the whole file is on
    // disk before the scene loads.
    std::ofstream(root / "Scenes" / "Ads.json") << R"({"objects": [{"name": "Ads", "components": [
        {"type": "Engine.AdsSettings", "fields": {"InterstitialUnitId": "tarvik-interstitial-7"}}]}]})";
    ScopedResourceRoot resourceRoot(root);
    Scene scene;
    ASSERT_TRUE(SceneLoader::Load("Scenes/Ads", scene).Ok());
    EXPECT_EQ(AdsSettings::InterstitialUnitIdOf(scene), "tarvik-interstitial-7");

    // A scene without the settings component yields an empty id and a single log line, and does
    // not fail.
    Scene bare;
    Log::ClearCapture();
    EXPECT_EQ(AdsSettings::InterstitialUnitIdOf(bare), "");
    EXPECT_EQ(Log::Captured().size(), 1u);

    // An empty unit would fail every load, and the game never asks again: the scene says so as it loads.
    std::ofstream(root / "Scenes" / "Ads.json") << R"({"objects": [{"name": "Ads", "components": [
        {"type": "Engine.AdsSettings", "fields": {"InterstitialUnitId": ""}}]}]})";
    Scene empty;
    Log::ClearCapture();
    // An unset id is logged as an error, yet the load itself still succeeds.
    ASSERT_TRUE(SceneLoader::Load("Scenes/Ads", empty).Ok());
    EXPECT_TRUE(
        Log::Contains(LogLevel::Error, "Scenes/Ads.json: Ads: Engine.AdsSettings.InterstitialUnitId is not set"));
    std::filesystem::remove_all(root);
}

} // namespace
