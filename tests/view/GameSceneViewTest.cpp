/*
 * Plays the real game scene headless and checks that camera, input and island work together. SetUp
 * loads the scene and runs it until the first island stands, then keeps that map and the camera
 * target for the tests. They feed in mouse or finger events, step frames, and compare the target's
 * position and the lens size with limits read from the map, so most expected values follow the
 * island's data.
 */
#include "core/RayTriggerBase.h"
#include "islands/Building.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/SimulatedAdsSdk.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Tarvik;

namespace {

// The game's own scene on a fresh store, run past the first island's build (at 1 s of game time).
class GameSceneViewTest : public ::testing::Test {
protected:
    // The platform, save store and ads are process-wide and are set before the load, so that the
    // scene's components find them from their first frame.
    void SetUp() override {
        Log::SetEcho(false);
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        SaveStore::SetCurrent(nullptr);
        SimulatedAdsOptions ads;
        ads.Immediate = true;
        AdsSdk::SetCurrent(std::make_shared<SimulatedAdsSdk>(ads));
        scene.Service<InputSystem>();
        SceneLoadResult loaded = SceneLoader::Load("Scenes/Game", scene);
        ASSERT_TRUE(loaded.Ok()) << loaded.Message();
        // Half a second beyond the build leaves the island finished. CurrentMap is read only after
        // this.
        runner.StepSeconds(1.5);
        map = MapManager::Instance()->CurrentMap.Get();
        ASSERT_NE(map, nullptr) << "the first island stands";
        target = scene.Find("CameraTarget")->transform();
    }
    // Puts the shared input, ads and store back so that nothing from this scene reaches the next
    // test.
    void TearDown() override {
        Input::Reset();
        AdsSdk::SetCurrent(nullptr);
        SaveStore::SetCurrent(nullptr);
    }

    Scene scene{"Game"};
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    Map* map = nullptr;
    Transform* target = nullptr;
};

TEST_F(GameSceneViewTest, TheCameraFramesTheNewestBuildingAndZoomsToTheIsland) {
    const Building* newest = map->Buildings[static_cast<size_t>(map->UpgradeIndex())].Get();
    ASSERT_NE(newest, nullptr);
    const Vector3 site = newest->transform()->Position();
    ExpectNear(target->Position(), {site.x, 0, site.z});

    // The lens eases toward its target size over many frames, so it gets three seconds to settle
    // before the comparison.
    runner.StepSeconds(3);
    // The view opens at half the widest zoom, which is the island's size held between 5 and 100. A
    // size of 50 opens at 25, and one of 150 is cut to 100 and opens at 50.
    const float expected = std::clamp(map->CameraClampSize(), 5.0f, 100.0f) * 0.5f;
    auto* lens = scene.Find("Island Rig")->GetComponent<VirtualCamera>();
    EXPECT_NEAR(lens->Lens.OrthographicSize, expected, 0.01f);
}

TEST_F(GameSceneViewTest, ATapReachesTheFramedBuildingAndADragPansTheView) {
    // The framed building stands in the middle of the screen, where no panel lies.
    const Building* newest = map->Buildings[static_cast<size_t>(map->UpgradeIndex())].Get();
    auto* trigger = newest->gameObject()->GetComponentInChildren<RayTriggerBase>(true);
    ASSERT_NE(trigger, nullptr);
    int taps = 0;
    trigger->Initialize([&taps] { ++taps; });
    const auto* box = trigger->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The tap is aimed at the collider's centre, taken from the trigger's local space to the world
    // and then to the screen, so it hits wherever the camera has framed the building.
    const Vector3 centre = Camera::Main()->WorldToScreenPoint(trigger->transform()->TransformPoint(box->Center));
    const Vector2 at{centre.x, centre.y};
    Input::Push(InputEvent::MouseDown(0, at));
    runner.StepFrames(1);
    Input::Push(InputEvent::MouseUp(0, at));
    runner.StepFrames(1);
    EXPECT_EQ(taps, 1);

    const Vector3 before = target->Position();
    Input::Push(InputEvent::MouseDown(0, at));
    runner.StepFrames(1);
    // Press, move and release each get a frame of their own, so the pan sees a held button with a
    // 10 pixel change between two frames.
    Input::Push(InputEvent::MouseMove({at.x + 10, at.y}));
    runner.StepFrames(1);
    Input::Push(InputEvent::MouseUp(0, {at.x + 10, at.y}));
    runner.StepFrames(1);
    EXPECT_EQ(taps, 1) << "a drag is no tap";
    // The target is turned about y, so the shift is compared in its own axes. Ten pixels to the
    // right move it 6 units to its left, 0.6 per pixel.
    ExpectNear(target->InverseTransformDirection(target->Position() - before), {-6, 0, 0});
}

TEST_F(GameSceneViewTest, LongDragsAndWidePinchesStopAtTheIslandsLimits) {
    // Two long drags to the right: the bound pins the target on the square's edge and keeps it there.
    auto drags = std::make_shared<ScriptedInput>();
    // At 0.6 units per pixel each 500 pixel drag would carry the target 300 units if nothing held
    // it back.
    drags->Drag(1, {20, 480}, {520, 480}, 10).Drag(20, {20, 480}, {520, 480}, 10);
    Input::AddSource(drags);
    runner.StepFrames(15);
    // The clamp marks a corner of the square around the origin, so its z is the half size that
    // bounds both x and z.
    const float edge = map->CameraClamp->Position().z;
    const Vector3 pinned = target->Position();
    // A sideways drag changes both x and z because the target is turned, so the larger of the two
    // is the one expected on the edge.
    EXPECT_FLOAT_EQ(std::max(std::abs(pinned.x), std::abs(pinned.z)), edge);
    EXPECT_FLOAT_EQ(pinned.y, 0);
    runner.StepFrames(20);
    ExpectNear(target->Position(), pinned);
    Input::RemoveSource(drags.get());

    // Fingers spread far apart zoom in to the closest size; brought together they zoom out to the island's.
    Application::SetPlatform(RuntimePlatform::Android);
    auto* lens = scene.Find("Island Rig")->GetComponent<VirtualCamera>();
    auto pinches = std::make_shared<ScriptedInput>();
    pinches->Pinch(1, {270, 480}, 100, 400, 1).Pinch(60, {270, 480}, 500, 20, 1);
    Input::AddSource(pinches);
    // Stops before the second pinch begins at frame 60, leaving the lens most of a second to
    // settle at the closest size. The next 60 frames cover the second pinch and its easing.
    runner.StepFrames(58);
    EXPECT_NEAR(lens->Lens.OrthographicSize, 5, 0.01f);
    runner.StepFrames(60);
    EXPECT_NEAR(lens->Lens.OrthographicSize, std::clamp(map->CameraClampSize(), 5.0f, 100.0f), 0.01f);
    // The script is taken out before the platform changes back, so no finger events remain to be
    // read in desktop mode.
    Input::RemoveSource(pinches.get());
    Application::SetPlatform(RuntimePlatform::Desktop);
}

} // namespace
