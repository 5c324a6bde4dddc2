/*
 * Checks that FollowingCamera moves the main camera toward a target plus an offset, a fixed share
 * of the gap per frame. It does nothing until Initialize gives it the target, and it stops once
 * that target is destroyed.
 */
#include "view/FollowingCamera.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using Tarvik::FollowingCamera;

namespace {

// Members are built in the order written, so the scene exists and is current before the objects
// are made. No camera is made here, which the last test relies on.
class FollowingCameraTest : public ::testing::Test {
protected:
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    FollowingCamera* follower = scene.CreateWithComponent<FollowingCamera>("Follower");
    Transform* cube = scene.CreateGameObject("Cube")->transform();
};

TEST_F(FollowingCameraTest, TheMainCameraClosesAFifthOfTheGapEveryFrame) {
    auto* camera = scene.CreateWithComponent<Camera>("Main Camera");
    // The tag is what makes this camera the one that Camera::Main finds.
    camera->gameObject()->SetTag("MainCamera");
    cube->SetPosition({10, 0, 0});
    runner.StepFrames(3);
    ExpectNear(camera->transform()->Position(), Vector3::Zero()); // idle until Initialize

    follower->Initialize(cube, {0, 5, 0});
    runner.StepFrames(1);
    // The goal is cube plus offset, (10, 5, 0). A fifth of it is (2, 1, 0), and a fifth of the
    // remaining (8, 4, 0) brings the next frame to (3.6, 1.8, 0).
    ExpectNear(camera->transform()->Position(), {2, 1, 0});
    runner.StepFrames(1);
    ExpectNear(camera->transform()->Position(), {3.6f, 1.8f, 0});
    runner.StepFrames(8);
    const float share = 1 - std::pow(0.8f, 10.0f);
    ExpectNear(camera->transform()->Position(), {10 * share, 5 * share, 0}, 1e-3f);

    scene.DestroyImmediate(cube->gameObject());
    const Vector3 stopped = camera->transform()->Position();
    runner.StepFrames(2);
    EXPECT_EQ(camera->transform()->Position(), stopped) << "a destroyed target stops the follow";
}

TEST_F(FollowingCameraTest, WithoutAMainCameraTheStepIsSkipped) {
    follower->Initialize(cube, {0, 5, 0});
    runner.StepFrames(2); // no crash
    EXPECT_EQ(cube->Position(), Vector3::Zero());
}

} // namespace
