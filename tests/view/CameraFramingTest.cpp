#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/ExpectNear.h"
#include "view/CameraManager.h"
#include "view/CameraZoomController.h"
#include "view/EnvironmentManager.h"
#include "view/PositionRestriction.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tarvik;

namespace {

// A hand-made island of half size c (CameraClamp at (-c, 0, c)) as the current one, and the camera rig:
// a target that carries the bound, the framing manager, the zoom on a virtual camera and the ocean.
class CameraFramingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        scene.Service<InputSystem>();
        maps = scene.CreateWithComponent<MapManager>("MapManager");
        target = scene.CreateGameObject("CameraTarget")->transform();
        target->gameObject()->AddComponent<PositionRestriction>();
        framing = scene.CreateWithComponent<CameraManager>("CameraManager");
        framing->Target = target;
        GameObject* rig = scene.CreateGameObject("Island Rig");
        lens = rig->AddComponent<VirtualCamera>();
        lens->Lens.OrthographicSize = 25;
        zoom = rig->AddComponent<CameraZoomController>();
        zoom->mirvexCamera = lens;
        ocean = scene.CreateGameObject("Ocean");
        ocean->SetActive(false);
        environment = scene.CreateWithComponent<EnvironmentManager>("EnvironmentManager");
        environment->Ocean = ocean;
    }
    void TearDown() override { Input::Reset(); }

    /// An island whose sites stand at the given points, the first `standing` of them constructed; built
    /// (sizes worked out) only when it has no sites, since sites here are bare.
    Map* Island(float c, std::vector<Vector3> sites = {}, int standing = 0) {
        GameObject* root = scene.CreateGameObject("Map0");
        GameObject* clamp = scene.CreateGameObject("CameraClamp", root->transform());
        clamp->transform()->SetPosition({-c, 0, c});
        auto* map = root->AddComponent<Map>();
        map->CameraClamp = clamp->transform();
        for (size_t i = 0; i < sites.size(); ++i) {
            GameObject* site = scene.CreateGameObject("Site" + std::to_string(i), root->transform());
            site->SetActive(false);
            site->transform()->SetPosition(sites[i]);
            auto* building = site->AddComponent<Building>();
            building->SetConstructed(static_cast<int>(i) < standing);
            map->Buildings.push_back(building);
        }
        if (sites.empty()) map->CreateOnStart();
        maps->CurrentMap = map;
        return map;
    }
    void Built() { EventBus::Current().Raise(EventManager::AfterCreateMap); }
    /// The lens after a frame long enough to close the whole gap to the target size.
    float Settled() {
        runner.StepFrame(0.1);
        return lens->Lens.OrthographicSize;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    MapManager* maps = nullptr;
    Transform* target = nullptr;
    CameraManager* framing = nullptr;
    VirtualCamera* lens = nullptr;
    CameraZoomController* zoom = nullptr;
    GameObject* ocean = nullptr;
    EnvironmentManager* environment = nullptr;
};

TEST_F(CameraFramingTest, TheTargetStandsAtGroundLevelOverTheNewestStandingBuilding) {
    target->SetPosition({5, 7, 5});
    Island(50, {{1, 2, 3}, {-10, 4, 20}, {30, 0, -30}}, 2);
    Built();
    ExpectNear(target->Position(), {-10, 0, 20});

    maps->CurrentMap = nullptr;
    target->SetPosition({5, 7, 5});
    Built();
    ExpectNear(target->Position(), {5, 7, 5}); // no island on show: nothing to frame
}

TEST_F(CameraFramingTest, EachIslandSetsTheZoomLimitsFromItsSize) {
    EXPECT_FLOAT_EQ(Settled(), 25) << "before any island the lens stays at 25";

    struct Case {
        float ClampSize, Opening, Widest;
    };
    const Case cases[] = {{50, 25, 50}, {150, 50, 100}, {3, 2.5f, 5}};
    for (const Case& island : cases) {
        SCOPED_TRACE(island.ClampSize);
        Island(island.ClampSize);
        Built();
        EXPECT_FLOAT_EQ(Settled(), island.Opening);
        // Two fingers brought together: the target stops at the widest zoom.
        Application::SetPlatform(RuntimePlatform::Android);
        Input::Push(InputEvent::FingerDown(0, {0, 480}));
        Input::Push(InputEvent::FingerDown(1, {540, 480}));
        runner.StepFrames(1);
        Input::Push(InputEvent::FingerMove(0, {269, 480}));
        Input::Push(InputEvent::FingerMove(1, {271, 480}));
        runner.StepFrames(1);
        Input::Push(InputEvent::FingerUp(0, {269, 480}));
        Input::Push(InputEvent::FingerUp(1, {271, 480}));
        EXPECT_FLOAT_EQ(Settled(), island.Widest);
        Application::SetPlatform(RuntimePlatform::Desktop);
        runner.StepFrames(2);
    }
}

TEST_F(CameraFramingTest, TheBoundPullsTheTargetIntoTheSquareAtTheNextFixedStep) {
    target->SetPosition({-70, 7, 80});
    runner.StepFrames(3);
    ExpectNear(target->Position(), {-70, 7, 80}); // no island on show: no bound

    Island(40);
    runner.StepFrame(0.005); // shorter than a fixed step: no step yet
    ExpectNear(target->Position(), {-70, 7, 80});
    runner.StepFrame(0.02);
    ExpectNear(target->Position(), {-40, 7, 40});
    target->SetPosition({10, 7, -10});
    runner.StepFrames(2);
    ExpectNear(target->Position(), {10, 7, -10});
    target->SetPosition({45, 1, -45});
    runner.StepFrames(2);
    ExpectNear(target->Position(), {40, 1, -40});
}

TEST_F(CameraFramingTest, TheOceanSizingScalesItToTheIsland) {
    Island(50);
    environment->AfterCreateMap();
    ExpectNear(ocean->transform()->LocalScale(), {3, 3, 3});
    EXPECT_TRUE(ocean->ActiveSelf());
    Island(100);
    environment->AfterCreateMap();
    ExpectNear(ocean->transform()->LocalScale(), {4, 4, 4});
    Built();
    ExpectNear(ocean->transform()->LocalScale(), {4, 4, 4}); // the game never runs the sizing on its own
}

} // namespace
