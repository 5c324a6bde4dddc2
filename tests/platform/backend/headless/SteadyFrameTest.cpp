// A steady frame allocates nothing: once a scene has run for a while, a frame that only moves things on (tweens,
// particles, a hook, the render list with batches, billboards and the UI) makes no heap allocation. The count is
// the test thread's own, so other threads cannot disturb it.
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WorldImage.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

TEST(SteadyFrameTest, AFrameThatOnlyMovesThingsOnAllocatesNothing) {
    if (!AllocationCounter::Counting()) GTEST_SKIP() << "a sanitized build counts no allocations";
    Log::SetEcho(false);
    FontLibrary::SetSource(nullptr);
    Camera::SetScreenSize(540, 960);
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};

    GameObject* eye = scene.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 5, -20});
    scene.CreateGameObject("Sun")->AddComponent<Light>();

    // Three batches (spheres of glass, spheres and boxes of stone), and a box that bobs up and down for ever.
    auto stone = std::make_shared<Material>("Stone");
    auto glass = std::make_shared<Material>("Glass");
    glass->MainColor = {1, 1, 1, 0.5f};
    GameObject* bobbing = nullptr;
    for (int i = 0; i < 12; ++i) {
        GameObject* box = scene.CreateGameObject("Box");
        box->transform()->SetPosition({static_cast<float>(i), 0, static_cast<float>(i % 3)});
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->SetMesh(Mesh::Primitive(i % 2 ? PrimitiveShape::Box : PrimitiveShape::Sphere));
        renderer->SetSharedMaterial(i % 4 ? stone : glass);
        bobbing = box;
    }
    Tween::LocalHeight(bobbing->transform(), 3.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);

    // World canvases with texts and paths too long to sit inside a string, and a burst of particles.
    GameObject* sign = scene.CreateGameObject("Sign");
    sign->transform()->SetPosition({2, 2, 2});
    sign->AddComponent<WorldImage>()->TexturePath = "Sprites/Signs/AVeryLongBackdropName";
    sign->AddComponent<WorldText>()->Text = "Two hundred and fifty thousand";
    GameObject* price = scene.CreateGameObject("Price");
    price->transform()->SetPosition({-3, 1, 8});
    price->AddComponent<WorldText>()->Text = "A price that changes never";
    scene.CreateGameObject("Sparkles")->AddComponent<ParticleSystem>()->Count = 40;

    // A screen canvas with a picture and a text, and a sequence that calls back every loop.
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = scene.CreateGameObject("Panel", canvas->transform());
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 100});
    panel->AddComponent<Image>();
    GameObject* label = scene.CreateGameObject("Label", panel->transform());
    label->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {280, 80});
    label->AddComponent<Text>()->SetText("Money per second, all islands together");
    int callbacks = 0;
    Tween::NewSequence(canvas).AppendInterval(0.1f).AppendCallback([&callbacks] { ++callbacks; }).SetLoops(-1);
    int hookRuns = 0;
    const Scene::HookId hook = scene.AddHook(Phase::Frame, [&hookRuns] { ++hookRuns; });

    // The first frames size every buffer; from then on the frames only reuse them.
    runner.StepFrames(30);
    const std::size_t before = AllocationCounter::Count();
    runner.StepFrames(120);
    const std::size_t made = AllocationCounter::Count() - before;
    scene.RemoveHook(hook);

    EXPECT_EQ(made, 0u) << "heap allocations in 120 steady frames";
    // The frames did draw and move: the counts above are of frames that did their work.
    const RenderList& list = scene.Service<RenderSystem>().LastList();
    EXPECT_EQ(list.DrawCalls(), 3);
    EXPECT_EQ(list.Billboards.size(), 43u);
    EXPECT_FALSE(list.Overlay.empty());
    EXPECT_GT(callbacks, 10);
    EXPECT_EQ(hookRuns, 150);
}

} // namespace
