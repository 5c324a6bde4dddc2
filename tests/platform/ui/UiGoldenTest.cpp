/*
 * Builds a small UI panel, renders it off screen and compares the picture with a stored PNG.
 * BuildPanel only creates the objects; the renderer and the glyph source have to exist before the
 * scene is rendered. After the comparison a few pixels are tested directly, at places worked out
 * from the panel's layout numbers. A machine that can make no OpenGL context skips the test
 * instead of failing it.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SdlGlyphSource.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {
constexpr int Width = 320;
constexpr int Height = 200;

std::filesystem::path GoldenFile() {
    // The path is built from __FILE__, so the golden image is looked for in the source tree the
    // test was compiled from.
    return std::filesystem::path(__FILE__).parent_path() / "golden" / "UiPanel.png";
}

GameObject* Element(Scene& scene, const char* name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject* object = scene.CreateGameObject(name, parent->transform());
    // Place also puts the pivot at the anchor, so an element anchored to an edge lies against it
    // and the last argument moves it from there.
    object->AddComponent<RectTransform>()->Place(anchor, size, at);
    return object;
}

// A sliced panel of the game's own sprite holding a title, a level bar filled to 60 % and its level text:
// the shape sprite, slicing, filling, texts with Turkish letters and drawing order together.
void BuildPanel(Scene& scene) {
    GameObject* root = scene.CreateGameObject("Canvas");
    // A reference equal to the rendered size makes one canvas unit one pixel, which the pixel
    // checks in the test count on.
    root->AddComponent<Canvas>()->ReferenceResolution = {static_cast<float>(Width), static_cast<float>(Height)};

    // 300 x 180 centred in 320 x 200 leaves a margin of 10 pixels on every side.
    GameObject* panel = Element(scene, "Panel", root, {0.5f, 0.5f}, {300, 180}, {});
    auto* background = panel->AddComponent<Image>();
    background->SetSprite(Resources::Load<Sprite>("Sprites/Panel"));
    background->Type = ImageType::Sliced;

    auto* title = Element(scene, "Title", panel, {0.5f, 1}, {280, 60}, {0, -8})->AddComponent<Text>();
    title->SetText("Dondurmacı Ağaç");
    title->Style.Size = 30;
    title->Style.Alignment = TextAlignment::Center;
    title->Tint = {0.2f, 0.15f, 0.1f};

    GameObject* bar = Element(scene, "Bar", panel, {0.5f, 0.5f}, {260, 36}, {0, -10});
    auto* track = bar->AddComponent<Image>();
    track->SetSprite(Resources::Load<Sprite>("Sprites/BarBackground"));
    track->Type = ImageType::Sliced;
    GameObject* fillObject = scene.CreateGameObject("Fill", bar->transform());
    // The fill takes the bar's whole rectangle, so its amount is a share of the full 260: 0.6 ends
    // it 156 pixels from the left.
    fillObject->AddComponent<RectTransform>()->Stretch();
    auto* fill = fillObject->AddComponent<Image>();
    fill->SetSprite(Resources::Load<Sprite>("Sprites/BarFill"));
    fill->Type = ImageType::Filled;
    fill->SetFillAmount(0.6f);

    auto* level = Element(scene, "Level", panel, {0.5f, 0}, {280, 50}, {0, 8})->AddComponent<Text>();
    level->SetText("Lv.30");
    level->Style.Size = 28;
    level->Style.Font = "DejaVuSans-Bold";
    level->Style.Alignment = TextAlignment::Bottom;
    level->Tint = {0.1f, 0.45f, 0.15f};
}

} // namespace

TEST(UiGoldenTest, APanelWithAFilledBarAndTextsMatchesItsGoldenImage) {
    std::string error;
    auto renderer = OffscreenRenderer::Create(error);
    if (!renderer) GTEST_SKIP() << "No OpenGL 3.3 context can be made here (" << error << ")";
    // Text drawing needs real glyphs, so a source that cannot be installed ends the test here.
    ASSERT_TRUE(InstallSdlGlyphSource());

    Scene scene;
    ScopedCurrentScene current{scene};
    BuildPanel(scene);
    const PixelImage image = GoldenImage::Render(*renderer, scene, Width, Height);
    ASSERT_EQ(image.Width, Width);
    GoldenImage::ExpectMatches(image, GoldenFile(), renderer->Description());
    // A fatal failure or a skip raised inside a helper only returns from that helper, so the test
    // has to stop itself.
    if (HasFatalFailure() || IsSkipped()) return;

    // Checks that hold whatever the driver, rows from the top: the bar is filled on its left 60 % and empty on
    // its right, and the screen outside the panel stays clear.
    const int barRow = Height / 2 + 10;
    // The bar spans x 30 to 290 and its fill ends at 186, so x = 60 is well inside the fill and x
    // = 260 well beyond it.
    const Color filled = image.At(Width / 2 - 100, barRow), empty = image.At(Width / 2 + 100, barRow);
    EXPECT_GT(filled.g, empty.g + 0.2f);
    // The panel starts at pixel 10, so (2, 2) shows only the clear colour.
    EXPECT_LT(image.At(2, 2).r, 0.05f);
}
