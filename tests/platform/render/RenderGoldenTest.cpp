/*
 * Renders a fixed scene off screen and compares the pixels with a stored image.
 * BuildReferenceScene fills the scene, GoldenImage renders and compares, and two loose colour
 * checks follow that do not rest on the stored image. Where no OpenGL context can be made the test
 * skips. Camera, shapes, materials and image size are part of the expected picture, so changing
 * one calls for a new golden image.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WorldImage.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {
constexpr int Width = 180;
constexpr int Height = 320;

std::filesystem::path GoldenFile() {
    // Found from the path of this source file as the compiler was given it, so the golden folder
    // must still be there when the test runs.
    return std::filesystem::path(__FILE__).parent_path() / "golden" / "ReferenceScene.png";
}

// Three lit boxes on a ground, a blue unlit box partly hidden behind one of them, a price text on its
// backdrop above the scene and a white canvas image partly hidden behind a box: lighting, depth, and world
// canvases that are depth-tested but drawn after the scene.
void BuildReferenceScene(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->BackgroundColor = {0.55f, 0.75f, 0.95f};
    camera->FieldOfView = 50;
    // Six units up and tilted 25 degrees down, the view axis meets the ground 6 / tan 25 = 12.9
    // units ahead, at about z 0.9, among the boxes.
    camera->transform()->SetPosition({0, 6, -12});
    camera->transform()->SetEulerAngles({25, 0, 0});

    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();

    auto lit = std::make_shared<Material>("Lit");
    lit->MainColor = {0.9f, 0.45f, 0.2f};
    auto ground = std::make_shared<Material>("Ground");
    ground->MainColor = {0.35f, 0.65f, 0.3f};
    auto unlit = std::make_shared<Material>("Unlit");
    unlit->MainColor = {0.1f, 0.2f, 0.9f};
    unlit->Lit = false;

    auto place = [&](Vector3 at, Vector3 scale, Vector3 euler, PrimitiveShape shape, std::shared_ptr<Material> m) {
        GameObject* object = scene.CreateGameObject("Shape");
        object->transform()->SetPosition(at);
        object->transform()->SetLocalScale(scale);
        object->transform()->SetEulerAngles(euler);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(Mesh::Primitive(shape));
        renderer->SetSharedMaterial(std::move(m));
    };
    // The plane mesh is 10 units wide, so a scale of 2 makes the ground run from -10 to 10 in x
    // and z.
    place({0, 0, 0}, {2, 1, 2}, {}, PrimitiveShape::Plane, ground);
    place({-3, 1, 0}, {2, 2, 2}, {0, 30, 0}, PrimitiveShape::Box, lit);
    place({0, 1, 2}, {2, 2, 2}, {0, 45, 0}, PrimitiveShape::Box, lit);
    place({3, 0.75f, -1}, {1.5f, 1.5f, 1.5f}, {0, -20, 0}, PrimitiveShape::Box, lit);
    place({0.5f, 1, 5}, {2, 3, 2}, {}, PrimitiveShape::Box, unlit);

    GameObject* price = scene.CreateGameObject("Price");
    price->transform()->SetPosition({0, 4, 0});
    // Backdrop and text share one object and so one spot; the text is readable because images come
    // before text there.
    auto* backdrop = price->AddComponent<WorldImage>();
    backdrop->Size = {5, 1.4f};
    backdrop->Tint = {0.1f, 0.1f, 0.1f, 0.8f};
    auto* text = price->AddComponent<WorldText>();
    text->Text = "51,000";
    text->LineHeight = 1.1f;
    text->TextColor = {1, 0.85f, 0.2f};

    GameObject* sign = scene.CreateGameObject("Sign");
    sign->transform()->SetPosition({3.5f, 1.5f, 1.5f});
    sign->AddComponent<WorldImage>()->Size = {1.5f, 1.5f};
}

} // namespace

TEST(RenderGoldenTest, ReferenceSceneMatchesItsGoldenImage) {
    std::string error;
    auto renderer = OffscreenRenderer::Create(error);
    if (!renderer) GTEST_SKIP() << "No OpenGL 3.3 context can be made here (" << error << ")";

    Scene scene;
    ScopedCurrentScene current{scene};
    BuildReferenceScene(scene);
    const PixelImage image = GoldenImage::Render(*renderer, scene, Width, Height);
    ASSERT_EQ(image.Width, Width);
    ASSERT_EQ(image.Height, Height);
    GoldenImage::ExpectMatches(image, GoldenFile(), renderer->Description());
    // ExpectMatches can fail or skip, but either one leaves just that helper, so the test has to
    // stop itself.
    if (HasFatalFailure() || IsSkipped()) return;

    // Checks that hold whatever the driver: the clear colour at the top, the ground at the bottom.
    EXPECT_NEAR(image.At(Width / 2, 2).b, 0.95f, 0.02f);
    // Compares two channels and not exact values, since lighting changes the ground's brightness;
    // its material has 0.65 green against 0.35 red.
    EXPECT_GT(image.At(Width / 2, Height - 2).g, image.At(Width / 2, Height - 2).r);
}
