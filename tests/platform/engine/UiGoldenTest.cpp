/*
 * Draws a small UI panel without a window and compares it with a stored PNG. The scene is built,
 * one headless frame produces the render system's draw list, and the offscreen renderer turns that
 * list into pixels. With TARVIK_UPDATE_GOLDEN set, the picture is written as the new golden image
 * and the test is skipped. After the comparison come two coarse checks that do not depend on the
 * stored picture.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SdlGlyphSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RenderSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/serializer/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {
constexpr int Width = 320;
constexpr int Height = 200;

// Built from the path the compiler saw for this source, so the golden image is read from and
// written to the source tree, which must still be there when the test runs.
std::filesystem::path GoldenFile() { return std::filesystem::path(__FILE__).parent_path() / "golden" / "UiPanel.png"; }

// The parent must not be null, as its transform is read. The object is created under it first and
// then placed by anchor, size and offset.
GameObject* Element(Scene& scene, const char* name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject* object = scene.CreateGameObject(name, parent->transform());
    object->AddComponent<RectTransform>()->Place(anchor, size, at);
    return object;
}

// A sliced panel of the game's own sprite holding a title, a level bar filled to 60 % and its level text:
// the shape sprite, slicing, filling, texts with Turkish letters and drawing order together.
void BuildPanel(Scene& scene) {
    GameObject* root = scene.CreateGameObject("Canvas");
    // With the reference resolution equal to the screen size, one canvas unit is one pixel, so the
    // sizes below can be read as pixels.
    root->AddComponent<Canvas>()->ReferenceResolution = {static_cast<float>(Width), static_cast<float>(Height)};

    // 300 by 180 in the middle of 320 by 200 leaves a border of 10 pixels on each side; the check
    // for a clear corner relies on it.
    GameObject* panel = Element(scene, "Panel", root, {0.5f, 0.5f}, {300, 180}, {});
    auto* background = panel->AddComponent<Image>();
    background->SetSprite(Resources::Load<Sprite>("Sprites/Panel"));
    background->Type = ImageType::Sliced;

    auto* title = Element(scene, "Title", panel, {0.5f, 1}, {280, 60}, {0, -8})->AddComponent<Text>();
    title->SetText("Dondurmacı Ağaç");
    title->Style.Size = 30;
    title->Style.Alignment = TextAlignment::Center;
    title->Tint = {0.2f, 0.15f, 0.1f};

    // The bar's middle is 10 below the panel's middle, and it spans x from 160 - 130 = 30 to 290.
    GameObject* bar = Element(scene, "Bar", panel, {0.5f, 0.5f}, {260, 36}, {0, -10});
    auto* track = bar->AddComponent<Image>();
    track->SetSprite(Resources::Load<Sprite>("Sprites/BarBackground"));
    track->Type = ImageType::Sliced;
    GameObject* fillObject = scene.CreateGameObject("Fill", bar->transform());
    // The fill covers the whole bar, so its 60 % is taken of the bar's width: 0.6 * 260 = 156
    // pixels, up to x = 186.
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

// Counts a pixel once if its worst colour channel is off by more than the tolerance, and averages
// the difference over all colour channels into meanError. Channel differences of 30, 5 and 0 with
// a tolerance of 24 make one mismatch and add 35 to the total. Alpha is left out. b is indexed by
// the length of a, so both pictures must have the same size.
int Mismatched(const PixelImage& a, const PixelImage& b, int tolerance, double& meanError) {
    int mismatched = 0;
    double total = 0;
    for (size_t i = 0; i < a.Pixels.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int delta = std::abs(static_cast<int>(a.Pixels[i + c]) - static_cast<int>(b.Pixels[i + c]));
            worst = std::max(worst, delta);
            total += delta;
        }
        if (worst > tolerance) ++mismatched;
    }
    // Four bytes a pixel, three of them compared: 320 * 200 pixels give 192000 channels.
    meanError = total / static_cast<double>(a.Pixels.size() / 4 * 3);
    return mismatched;
}
} // namespace

TEST(UiGoldenTest, APanelWithAFilledBarAndTextsMatchesItsGoldenImage) {
    std::string error;
    auto renderer = OffscreenRenderer::Create(error);
    if (!renderer) GTEST_SKIP() << "No OpenGL 3.3 context can be made here (" << error << ")";
    ASSERT_TRUE(InstallSdlGlyphSource());

    // The screen size is static, so it is set before the panel is built and put back right after
    // drawing, ahead of the assertions that could leave the test early.
    Camera::SetScreenSize(Width, Height);
    Scene scene;
    ScopedCurrentScene current{scene};
    BuildPanel(scene);
    HeadlessRunner runner{scene};
    runner.StepFrames(1);
    const PixelImage image = renderer->Render(scene.Service<RenderSystem>().LastList(), Width, Height);
    Camera::SetScreenSize(540, 960);
    ASSERT_EQ(image.Width, Width);

    if (std::getenv("TARVIK_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WritePng(GoldenFile().string(), image));
        GTEST_SKIP() << "Golden image written to " << GoldenFile().filename() << " with " << renderer->Description();
    }
    const auto golden = ReadPng(GoldenFile().string());
    ASSERT_TRUE(golden) << "The golden image is missing; run with TARVIK_UPDATE_GOLDEN=1 to make it";
    ASSERT_EQ(golden->Width, Width);
    ASSERT_EQ(golden->Height, Height);

    // Another GL driver rounds edges and glyphs a little differently: a small tolerance per channel, and a few
    // pixels beyond it, pass.
    double meanError = 0;
    const int mismatched = Mismatched(image, *golden, 24, meanError);
    // 64000 / 200 = 320 pixels, half a percent of the picture.
    const int allowed = Width * Height / 200;
    // The mean catches what the count misses: a picture off by 10 in every channel has no pixel
    // beyond 24, but a mean error of 10.
    if (mismatched > allowed || meanError > 2.0) {
        const auto actual = std::filesystem::temp_directory_path() / "UiPanel.actual.png";
        WritePng(actual.string(), image);
        // ADD_FAILURE does not end the test, so the checks below still run and help to tell a
        // driver difference from a broken panel.
        ADD_FAILURE() << mismatched << " pixels differ (at most " << allowed << " may), mean error " << meanError
                      << "; the picture drawn by " << renderer->Description() << " is in " << actual.string();
    }

    // Checks that hold whatever the driver, rows from the top: the bar is filled on its left 60 % and empty on
    // its right, and the screen outside the panel stays clear.
    const int barRow = Height / 2 + 10;
    // Samples x = 60 and x = 260 in row 110, the bar's middle: one well left of the fill's end at
    // 186, the other well right of it.
    const Color filled = image.At(Width / 2 - 100, barRow), empty = image.At(Width / 2 + 100, barRow);
    EXPECT_GT(filled.g, empty.g + 0.2f);
    EXPECT_LT(image.At(2, 2).r, 0.05f);
}
