/*
 * Checks how virtual camera rigs drive the scene's main camera. A rig carries a pose, a lens and a
 * priority; CameraBrain picks one rig, and stepping a frame copies its pose and lens to the camera
 * once the scripts' LateUpdate has run. The fixture supplies the camera and a target that moves
 * only in LateUpdate, so a brain running too early would show up as a pose one frame old. The last
 * two tests cover placement on an orbit and the clamping or wrapping of its axes.
 */
#include "platform/vcam/VirtualCamera.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/OrbitalFollow.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// Moves its object in LateUpdate, as a camera-target script would, to show the brain runs after it.
class LateMover : public Component {
    ENGINE_COMPONENT(LateMover, "Test.LateMover")
public:
    Vector3 To;

protected:
    void LateUpdate() override { transform()->SetPosition(To); }
};

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::SetScreenSize(540, 960);
        GameObject* cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        target = scene.CreateWithComponent<LateMover>("Target");
    }

    // Ties in priority go to the rig enabled last, so the order of calls to this helper matters to
    // the tests.
    VirtualCamera* Rig(const char* name, int priority) {
        auto* rig = scene.CreateGameObject(name)->AddComponent<VirtualCamera>();
        rig->Priority = priority;
        rig->Follow = target->transform();
        return rig;
    }

    // Members are built in this order and destroyed in reverse, so the scene outlives the scope
    // and the runner that refer to it.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    Camera* camera = nullptr;
    LateMover* target = nullptr;
};
} // namespace

TEST_F(VirtualCameraTest, TheMainCameraTakesTheRigsPoseAndLensAfterLateUpdate) {
    VirtualCamera* rig = Rig("Rig", 10);
    rig->FollowOffset = {0, 30, -20};
    rig->transform()->SetEulerAngles({55, 0, 0});
    rig->Lens.OrthographicSize = 25;
    rig->Lens.NearClipPlane = 0.5f;
    rig->Lens.FarClipPlane = 400;
    target->To = {10, 0, 5};

    runner.StepFrames(1);
    // Target (10, 0, 5) plus offset (0, 30, -20). Following the target's place from before
    // LateUpdate would give (0, 30, -20) instead.
    EXPECT_EQ(camera->transform()->Position(), Vector3(10, 30, -15));
    EXPECT_EQ(camera->transform()->Rotation(), Quaternion::Euler(55, 0, 0));
    // The test sets this flag on neither the camera nor the rig, so it checks the rig's default
    // lens.
    EXPECT_TRUE(camera->Orthographic);
    EXPECT_EQ(camera->OrthographicSize, 25);
    EXPECT_EQ(camera->NearClipPlane, 0.5f);
    EXPECT_EQ(camera->FarClipPlane, 400);
    EXPECT_TRUE(rig->IsLive());

    // A ray through the screen centre now comes from the drawn pose and meets the target's ground point.
    rig->transform()->SetEulerAngles({90, 0, 0});
    rig->FollowOffset = {0, 30, 0};
    runner.StepFrames(1);
    const Ray ray = camera->ScreenPointToRay({270, 480, 0});
    // Going origin.y / -direction.y along the ray brings y to 0, wherever on the vertical line the
    // ray starts. This needs a ray that points downwards.
    ExpectNear(ray.Origin + ray.Direction * (ray.Origin.y / -ray.Direction.y), {10, 0, 5}, 1e-3f);
}

TEST_F(VirtualCameraTest, TheHighestPriorityRigWinsAndTheLastEnabledBreaksTies) {
    VirtualCamera* low = Rig("Low", 5);
    VirtualCamera* first = Rig("First", 10);
    VirtualCamera* second = Rig("Second", 10);
    auto& brain = scene.Service<CameraBrain>();
    EXPECT_EQ(brain.ActiveCamera(), second);
    // The brain's choice is asked for again after each change with no frame stepped between, so it
    // has to follow enabling, priority and destruction at once.
    second->SetEnabled(false);
    EXPECT_EQ(brain.ActiveCamera(), first);
    second->SetEnabled(true);
    EXPECT_EQ(brain.ActiveCamera(), second);
    first->Priority = 11;
    EXPECT_EQ(brain.ActiveCamera(), first);
    // The pointer first dangles from here on. With second inactive as well, the rig of priority 5
    // is the only one left to choose.
    scene.DestroyImmediate(first->gameObject());
    second->gameObject()->SetActive(false);
    EXPECT_EQ(brain.ActiveCamera(), low);

    // A rig whose target is gone stays where it was, and the camera still takes its pose.
    low->transform()->SetPosition({1, 2, 3});
    scene.DestroyImmediate(target->gameObject());
    runner.StepFrames(1);
    EXPECT_EQ(camera->transform()->Position(), Vector3(1, 2, 3));
}

TEST_F(VirtualCameraTest, OrbitalFollowPlacesTheRigOnASphereLookingAtTheTarget) {
    struct Case {
        float horizontal, vertical, radius;
        Vector3 expectedOffset; // from the target
    };
    // The expected offsets follow x = -r sin(h) cos(v), y = r sin(v), z = -r cos(h) cos(v). For
    // 180, 30 and 10 that is y = 5 and z = 10 * 0.866 = 8.66.
    const Case cases[] = {
        {0, 0, 10, {0, 0, -10}},        // level, behind the target
        {90, 0, 10, {-10, 0, 0}},       // turned a quarter: from the left, looking along +x
        {0, 90, 20, {0, 20, 0}},        // straight above, looking down
        {180, 30, 10, {0, 5, 8.6603f}}, // in front, raised 30 degrees
        {-270, 0, 4, {-4, 0, 0}},       // wraps round: -270 is +90
        {0, -120, 10, {0, -10, 0}},     // held at the lower bound of -90: straight below
    };
    VirtualCamera* rig = Rig("Orbit", 10);
    auto* orbit = rig->gameObject()->AddComponent<OrbitalFollow>();
    orbit->VerticalAxis.Range = {-90, 90};
    // A target away from the origin keeps a position relative to the target from passing as a
    // world position.
    target->To = {5, 1, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axes " << c.horizontal << ", " << c.vertical);
        orbit->HorizontalAxis.Value = c.horizontal;
        orbit->VerticalAxis.Value = c.vertical;
        orbit->Radius = c.radius;
        runner.StepFrames(1);
        const Vector3 offset = camera->transform()->Position() - Vector3(5, 1, 5);
        ExpectNear(offset, c.expectedOffset, 1e-3f);
        // It looks at the target.
        ExpectNear(camera->transform()->Forward(), (offset * -1.0f).Normalized(), 1e-3f);
    }
}

TEST_F(VirtualCameraTest, AxesHoldToTheirRanges) {
    // The fields are the value, its lowest and highest bound, and whether it wraps round instead
    // of stopping at a bound.
    const RigAxis vertical{60, {-10, 45}, false};
    EXPECT_EQ(vertical.Clamped(), 45);
    EXPECT_EQ((RigAxis{-20, {-10, 45}, false}.Clamped()), -10);
    // 190 is 10 past the top of a 360 degree range, so it comes back in 10 above the bottom: -170.
    EXPECT_EQ((RigAxis{190, {-180, 180}, true}.Clamped()), -170);
    // The lower bound belongs to the range, so -180 is not turned into 180.
    EXPECT_EQ((RigAxis{-180, {-180, 180}, true}.Clamped()), -180);
    // A range of no width leaves one possible value.
    EXPECT_EQ((RigAxis{12, {5, 5}, false}.Clamped()), 5);
}
