#include "platform/render/Camera.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Camera::SetScreenSize(540, 960); }
    void TearDown() override { Camera::SetScreenSize(540, 960); }

    Camera* MakeCamera(const char* name = "Main Camera", bool tagged = true) {
        GameObject* object = scene.CreateGameObject(name);
        if (tagged) object->SetTag("MainCamera");
        return object->AddComponent<Camera>();
    }

    Scene scene;
    ScopedCurrentScene current{scene};
};

} // namespace

TEST_F(CameraTest, OrthographicLookingStraightDownMapsPixelsToGroundPoints) {
    // A 540x960 screen under an orthographic size of 10: 20 world units tall, 11.25 wide; looking down from
    // y 50 with its up axis along +z, so screen right is world +x and screen up is world +z.
    Camera* camera = MakeCamera();
    camera->Orthographic = true;
    camera->OrthographicSize = 10;
    camera->transform()->SetPosition({3, 50, -2});
    camera->transform()->SetEulerAngles({90, 0, 0});

    struct Case {
        float px, py;
        float worldX, worldZ;
    };
    const Case cases[] = {
        {270, 480, 3, -2},          // the centre of the screen is under the camera
        {0, 0, 3 - 5.625f, -12},    // bottom left corner
        {540, 960, 3 + 5.625f, 8},  // top right corner
        {540, 480, 3 + 5.625f, -2}, // right edge
        {270, 960, 3, 8},           // top edge
        {135, 720, 3 - 2.8125f, 3}, // a quarter in from the left, a quarter down from the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel (" << c.px << ", " << c.py << ")");
        const Ray ray = camera->ScreenPointToRay({c.px, c.py, 0});
        ExpectNear(ray.Direction, {0, -1, 0}, 1e-3f);
        // Where the ray meets the ground plane y = 0.
        const float along = ray.Origin.y / -ray.Direction.y;
        const Vector3 ground = ray.Origin + ray.Direction * along;
        ExpectNear(ground, {c.worldX, 0, c.worldZ}, 1e-3f);
        // The origin lies on the near plane, and the ground point maps back to the same pixel.
        EXPECT_NEAR(ray.Origin.y, 50 - camera->NearClipPlane, 1e-3f);
        const Vector3 back = camera->WorldToScreenPoint(ground);
        EXPECT_NEAR(back.x, c.px, 1e-2f);
        EXPECT_NEAR(back.y, c.py, 1e-2f);
        EXPECT_NEAR(back.z, 50, 1e-3f);
    }
}

TEST_F(CameraTest, PerspectiveRayPassesThroughTheWorldPointOfItsPixel) {
    Camera* camera = MakeCamera();
    camera->FieldOfView = 60;
    camera->transform()->SetPosition({1, 2, -10});
    camera->transform()->SetEulerAngles({20, 30, 0});
    const Vector3 points[] = {{0, 0, 0}, {4, -1, 3}, {-6, 3, 12}};
    for (const Vector3 point : points) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(screen);
        // The point lies on the ray: the distance from it to the ray's line is zero.
        const Vector3 toPoint = point - ray.Origin;
        const Vector3 off = toPoint - ray.Direction * Vector3::Dot(toPoint, ray.Direction);
        EXPECT_NEAR(off.Magnitude(), 0, 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f);
    }
    // The centre pixel looks straight along the forward axis.
    ExpectNear(camera->ScreenPointToRay({270, 480, 0}).Direction, camera->transform()->Forward(), 1e-3f);
}

TEST_F(CameraTest, ScreenSizeChangesWhatAPixelMeans) {
    Camera* camera = MakeCamera();
    camera->Orthographic = true;
    camera->OrthographicSize = 5;
    camera->transform()->SetEulerAngles({90, 0, 0});
    Camera::SetScreenSize(100, 100);
    const Ray ray = camera->ScreenPointToRay({100, 100, 0});
    EXPECT_NEAR(ray.Origin.x, 5, 1e-4f);
    EXPECT_NEAR(ray.Origin.z, 5, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseAnyEnabledOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera("Side", false);
    EXPECT_EQ(Camera::Main(), untagged);
    Camera* tagged = MakeCamera("Main Camera", true);
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), untagged);
    untagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), tagged);
    scene.DestroyImmediate(tagged->gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}
