#include "platform/ui/RectTransform.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void TearDown() override { Camera::SetScreenSize(540, 960); }
    Scene scene;
    ScopedCurrentScene current{scene};
};

struct ScaleCase {
    int Width, Height;
    float Match;
    float Expected;
};

TEST_F(RectTransformTest, TheCanvasScalesFromItsReferenceByWidthHeightOrABlend) {
    auto* canvas = scene.CreateWithComponent<Canvas>("Canvas");
    const ScaleCase cases[] = {
        {1080, 1920, 0.0f, 1.0f}, {540, 960, 0.0f, 0.5f},      {540, 960, 1.0f, 0.5f},
        {1080, 1080, 0.0f, 1.0f}, {1080, 1080, 1.0f, 0.5625f}, {2160, 960, 0.5f, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        Camera::SetScreenSize(c.Width, c.Height);
        canvas->MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.Expected, 1e-5f) << c.Width << "x" << c.Height << " match " << c.Match;
        const Rect root = canvas->RootPlacement().ScreenRect();
        EXPECT_NEAR(root.Width, static_cast<float>(c.Width), 1e-3f);
        EXPECT_NEAR(root.Height, static_cast<float>(c.Height), 1e-3f);
    }
}

TEST_F(RectTransformTest, AnchorsPivotPositionSizeAndScalePlaceElementsOnScreen) {
    Camera::SetScreenSize(540, 960); // half the reference: one canvas unit is half a pixel
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddComponent<Canvas>();

    GameObject* bar = scene.CreateGameObject("Bar", root->transform());
    auto* barRect = bar->AddComponent<RectTransform>();
    // Along the top edge, 40 units in from each side, 200 tall.
    barRect->AnchorMin = {0, 1};
    barRect->AnchorMax = {1, 1};
    barRect->Pivot = {0.5f, 1};
    barRect->SizeDelta = {-80, 200};
    barRect->AnchoredPosition = {0, -20};
    Rect screen = barRect->ScreenRect();
    EXPECT_FLOAT_EQ(screen.X, 20);
    EXPECT_FLOAT_EQ(screen.Width, 500);
    EXPECT_FLOAT_EQ(screen.Y, 960 - 10 - 100);
    EXPECT_FLOAT_EQ(screen.Height, 100);

    // A child filling its parent but for 10 units, and a 100x100 icon at the parent's left end.
    GameObject* fill = scene.CreateGameObject("Fill", bar->transform());
    auto* fillRect = fill->AddComponent<RectTransform>();
    fillRect->Stretch();
    fillRect->SizeDelta = {-20, -20};
    screen = fillRect->ScreenRect();
    EXPECT_FLOAT_EQ(screen.X, 25);
    EXPECT_FLOAT_EQ(screen.Width, 490);
    EXPECT_FLOAT_EQ(screen.Height, 90);

    GameObject* icon = scene.CreateGameObject("Icon", bar->transform());
    auto* iconRect = icon->AddComponent<RectTransform>();
    iconRect->Place({0, 0.5f}, {100, 100});
    screen = iconRect->ScreenRect();
    EXPECT_FLOAT_EQ(screen.X, 20);
    EXPECT_FLOAT_EQ(screen.Width, 50);

    // Scaling the bar about its pivot (top centre) scales its children with it.
    bar->transform()->SetLocalScale({0.5f, 0.5f, 1});
    screen = iconRect->ScreenRect();
    EXPECT_FLOAT_EQ(screen.Width, 25);
    EXPECT_FLOAT_EQ(screen.X, 270 - 125);
    EXPECT_FLOAT_EQ(barRect->ScreenRect().Y + barRect->ScreenRect().Height, 950);

    // An object without a RectTransform covers its parent; its children lay out in the parent's rectangle.
    GameObject* group = scene.CreateGameObject("Group", bar->transform());
    GameObject* inner = scene.CreateGameObject("Inner", group->transform());
    auto* innerRect = inner->AddComponent<RectTransform>();
    innerRect->Stretch();
    EXPECT_FLOAT_EQ(innerRect->ScreenRect().Width, barRect->ScreenRect().Width);
    EXPECT_FLOAT_EQ(innerRect->Size().x, 1000);
}

} // namespace
