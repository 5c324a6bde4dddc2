/*
 * Builds small scenes, steps them a frame at a time without a window and reads the RenderList that
 * RenderSystem makes of them. The fixture supplies a tagged camera at z -10 looking along +z, Box
 * adds a mesh renderer, and Frame steps the runner and hands back the latest list, so a change to
 * the scene is checked by asking for another frame. Between them the tests cover batches, camera
 * and light, billboards sorted by distance, overlay items from hooks, and particle quads.
 */
#include "platform/render/RenderSystem.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldImage.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The capture is shared by the whole process, so entries from an earlier test could
        // otherwise be taken for this one's.
        Log::ClearCapture();
        GameObject* cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
    }

    MeshRenderer* Box(Vector3 at, std::shared_ptr<Material> material) {
        GameObject* object = scene.CreateGameObject("Box");
        object->transform()->SetPosition(at);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(Mesh::Primitive(PrimitiveShape::Box));
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    // The reference leads into the render system, so it outlives the call and a loop can walk
    // Frame().Billboards directly. Read what you need from it before the next Frame.
    const RenderList& Frame() {
        runner.StepFrames(1);
        return scene.Service<RenderSystem>().LastList();
    }

    // Comes first because current and runner are built on it, and so is destroyed after them.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    Camera* camera = nullptr;
};
} // namespace

TEST_F(RenderSystemTest, AThousandBoxesOfOneMeshAndMaterialAreOneDrawCall) {
    auto material = std::make_shared<Material>("Stone");
    // Fills rows of 40, so box 999 stands at x 39, y 24.
    for (int i = 0; i < 1000; ++i)
        Box({static_cast<float>(i % 40), static_cast<float>(i / 40), 0}, material);
    const RenderList& list = Frame();
    ASSERT_EQ(list.DrawCalls(), 1);
    EXPECT_EQ(list.Batches[0].Models.size(), 1000u);
    EXPECT_EQ(list.InstanceCount(), 1000u);
    // The instance matrices carry each renderer's own place.
    const Vector3 last = list.Batches[0].Models[999].MultiplyPoint3x4({0, 0, 0});
    EXPECT_EQ(last, Vector3(999 % 40, 999 / 40, 0));
}

TEST_F(RenderSystemTest, BatchesSplitByMeshAndMaterialAndLeaveOutWhatIsNotDrawn) {
    auto stone = std::make_shared<Material>("Stone");
    auto glass = std::make_shared<Material>("Glass");
    glass->MainColor = {1, 1, 1, 0.5f};
    // Added first, so its place at the end of the list has to come from being transparent and not
    // from the order of creation.
    Box({0, 0, 0}, glass);
    Box({1, 0, 0}, stone);
    Box({2, 0, 0}, stone);
    MeshRenderer* sphere = Box({3, 0, 0}, stone);
    sphere->SetMesh(Mesh::Primitive(PrimitiveShape::Sphere));
    Box({4, 0, 0}, stone)->SetEnabled(false);
    Box({5, 0, 0}, stone)->gameObject()->SetActive(false);
    // SetMesh also takes a name, so the empty pointer is given its full type to pick the version
    // for meshes.
    Box({6, 0, 0}, stone)->SetMesh(std::shared_ptr<const Mesh>());
    MeshRenderer* own = Box({7, 0, 0}, stone);
    // GetMaterial gives this renderer a copy of its own, so painting it red splits it from the
    // stone batch.
    own->GetMaterial()->MainColor = Color::Red();

    const RenderList& list = Frame();
    // Two stone boxes, the stone sphere, the red box and the glass box make five instances in four
    // batches, as only the two stone boxes share both mesh and material. The disabled, inactive
    // and meshless renderers add nothing.
    ASSERT_EQ(list.DrawCalls(), 4);
    EXPECT_EQ(list.InstanceCount(), 5u);
    // Opaque batches come first; the transparent glass is drawn last.
    EXPECT_FALSE(list.Batches[0].Transparent);
    EXPECT_TRUE(list.Batches[3].Transparent);
    EXPECT_EQ(list.Batches[3].MaterialData, glass);
    // The renderer's own copy leaves the shared material as it was.
    EXPECT_EQ(stone->MainColor, Color::White());
    EXPECT_NE(own->SharedMaterial(), stone);
}

TEST_F(RenderSystemTest, DestroyedRenderersLeaveTheListAtTheEndOfTheFrame) {
    auto stone = std::make_shared<Material>("Stone");
    MeshRenderer* box = Box({0, 0, 0}, stone);
    Box({1, 0, 0}, stone);
    EXPECT_EQ(Frame().InstanceCount(), 2u);
    // The next frame still lists the box before removing it, so the counts run 2, 2, 1.
    scene.Destroy(box->gameObject());
    EXPECT_EQ(Frame().InstanceCount(), 2u) << "destruction is deferred to the end of the frame";
    EXPECT_EQ(Frame().InstanceCount(), 1u);
}

TEST_F(RenderSystemTest, AnInstantiatedCopyDrawsTheMeshItsTemplateNames) {
    // An inert object is not drawn itself, so the one instance counted at the end is the copy.
    GameObject* original = scene.CreateInert("Template");
    original->AddComponent<MeshRenderer>()->SetMesh("Box");
    MeshRenderer* copy = Instantiate(original)->GetComponent<MeshRenderer>();
    ASSERT_TRUE(copy->GetMesh());
    EXPECT_EQ(copy->GetMesh()->Path(), "Box");
    EXPECT_EQ(Frame().InstanceCount(), 1u);
}

TEST_F(RenderSystemTest, TheListCarriesTheCameraTheLightAndThePresenterGetsIt) {
    camera->BackgroundColor = Color::Green();
    GameObject* sun = scene.CreateGameObject("Sun");
    // A turn of 90 degrees about x points the light straight down, hence the direction of y -1.
    sun->transform()->SetEulerAngles({90, 0, 0});
    sun->AddComponent<Light>()->Intensity = 0.5f;
    scene.Service<RenderSystem>().SetAmbient({0.1f, 0.2f, 0.3f});
    int presented = 0;
    const RenderList* given = nullptr;
    // Holds references to presented and given and runs again in the last Frame of the test, so
    // both must outlive the stepping.
    scene.Service<RenderSystem>().SetPresenter([&](const RenderList& list) {
        ++presented;
        given = &list;
    });

    const RenderList& list = Frame();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(given, &list);
    EXPECT_TRUE(list.Camera.Valid);
    EXPECT_EQ(list.Camera.ClearColor, Color::Green());
    EXPECT_EQ(list.Camera.PixelWidth, Camera::ScreenWidth());
    ASSERT_TRUE(list.Lighting.HasDirectional);
    EXPECT_NEAR(list.Lighting.Direction.y, -1, 1e-5f);
    EXPECT_EQ(list.Lighting.Intensity, 0.5f);
    EXPECT_EQ(list.Lighting.Ambient, Color(0.1f, 0.2f, 0.3f));

    // The view matrix puts the camera's position at the origin of view space.
    const Vector3 inView = list.Camera.View.MultiplyPoint3x4({0, 0, 0});
    // The camera is at z -10, so the world origin lies 10 in front of it: view space has +z
    // forward.
    EXPECT_NEAR(inView.z, 10, 1e-4f);
    // Without an enabled camera a list is still made, with its camera marked as not valid.
    camera->SetEnabled(false);
    EXPECT_FALSE(Frame().Camera.Valid);
}

TEST_F(RenderSystemTest, WorldCanvasesFaceTheCameraAndAreOrderedFarFirst) {
    camera->transform()->SetEulerAngles({30, 45, 0});
    GameObject* near = scene.CreateGameObject("Near");
    near->transform()->SetPosition({0, 0, -5});
    auto* price = near->AddComponent<WorldText>();
    price->Text = "51,000";
    price->LineHeight = 2;
    // Added after the text, yet expected before it in the list, so the order comes from the kind
    // of item and not from when the component was added.
    auto* backdrop = near->AddComponent<WorldImage>();
    backdrop->Size = {3, 1};
    GameObject* far = scene.CreateGameObject("Far");
    far->transform()->SetPosition({0, 0, 20});
    far->transform()->SetLocalScale({2, 2, 2});
    auto* fixed = far->AddComponent<WorldImage>();
    fixed->FaceCamera = false;
    near->AddComponent<WorldText>(); // no text: nothing to draw

    const RenderList& list = Frame();
    ASSERT_EQ(list.Billboards.size(), 3u);
    EXPECT_EQ(list.Billboards[0].Position, Vector3(0, 0, 20));
    // The object's scale of 2 carries over to the image's size; with FaceCamera off, the object's
    // own rotation is kept as well.
    EXPECT_EQ(list.Billboards[0].Size, Vector2(2, 2));
    EXPECT_EQ(list.Billboards[0].Rotation, Quaternion::Identity());
    // At one spot the image comes before the text, so the text shows on its backdrop.
    EXPECT_EQ(list.Billboards[1].What, BillboardItem::Kind::Image);
    EXPECT_EQ(list.Billboards[2].What, BillboardItem::Kind::Text);
    EXPECT_EQ(list.Billboards[2].Text, "51,000");
    EXPECT_EQ(list.Billboards[2].Rotation, camera->transform()->Rotation());
}

TEST_F(RenderSystemTest, OverlayHooksFillTheScreenSpaceListInOrderUntilRemoved) {
    auto& system = scene.Service<RenderSystem>();
    const int first = system.AddOverlayHook([](std::vector<OverlayItem>& items) {
        OverlayItem item;
        item.Width = 10;
        items.push_back(item);
    });
    system.AddOverlayHook([](std::vector<OverlayItem>& items) {
        OverlayItem item;
        item.What = OverlayItem::Kind::Text;
        item.Text = "Money";
        items.push_back(item);
    });
    // An exception from a hook is caught and logged, and the two items added before it stay in the
    // list.
    system.AddOverlayHook([](std::vector<OverlayItem>&) { throw std::runtime_error("broken panel"); });
    const RenderList& list = Frame();
    ASSERT_EQ(list.Overlay.size(), 2u);
    EXPECT_EQ(list.Overlay[0].Width, 10);
    EXPECT_EQ(list.Overlay[1].Text, "Money");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Exception in an overlay hook: broken panel"));
    system.RemoveOverlayHook(first);
    // The text item is what remains; the throwing hook is still registered but adds none.
    EXPECT_EQ(Frame().Overlay.size(), 1u);
}

TEST_F(RenderSystemTest, ParticlesPlayFromTheStartWhenTheirObjectShowsAndDrawNothingWhileHidden) {
    GameObject* holder = scene.CreateGameObject("Effect");
    holder->transform()->SetPosition({1, 2, 3});
    auto* particles = holder->AddComponent<ParticleSystem>();
    particles->Count = 8;
    holder->SetActive(false);
    // Particles are listed as image billboards, so counting those counts the particles.
    auto quads = [](const RenderList& list) {
        return std::count_if(list.Billboards.begin(), list.Billboards.end(),
                             [](const BillboardItem& item) { return item.What == BillboardItem::Kind::Image; });
    };
    EXPECT_EQ(quads(Frame()), 0);
    holder->SetActive(true);
    // Read before the next frame is stepped, since stepping moves the play time on.
    EXPECT_FLOAT_EQ(particles->PlayTime(), 0.0f);
    EXPECT_EQ(quads(Frame()), 8);
    runner.StepSeconds(0.5);
    // Half a second has been stepped; the bound of 0.4 leaves room for how that divides into
    // frames.
    EXPECT_GT(particles->PlayTime(), 0.4f);
    // Every quad stays within the spread around its object and fades as it flies.
    for (const BillboardItem& item : Frame().Billboards) {
        EXPECT_LE((item.Position - Vector3{1, 2, 3}).Magnitude(), particles->Spread + 1e-4f);
        EXPECT_LE(item.Tint.a, 1.0f);
    }
    // Off and on again with no frame between is enough to restart the effect.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(particles->PlayTime(), 0.0f) << "shown again, it starts again";
}
