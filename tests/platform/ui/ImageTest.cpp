/*
 * Checks what an Image hands over for drawing, and how sprites reach it from files. The fixture
 * puts one bar on a canvas; a test changes the image and then collects the resulting quads from
 * UiSystem, so position, size, texture coordinates and tint can be compared as numbers. The sprite
 * tests at the end use no fixture: they write shapes, PNGs or a scene into a scratch folder, make
 * it the resource root and load from there.
 */
#include "platform/ui/Image.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace Engine;

namespace {

// A 400x100 image at (100, 200) on a 1080x1920 screen, canvas units being pixels.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::SetScreenSize(1080, 1920);
        GameObject* root = scene.CreateGameObject("Canvas");
        root->AddComponent<Canvas>();
        GameObject* object = scene.CreateGameObject("Bar", root->transform());
        auto* rect = object->AddComponent<RectTransform>();
        // Anchored to the canvas's lower left corner, so the bar covers x 100 to 500 and y 200 to
        // 300. The quads expected below are worked out from these numbers.
        rect->Place({0, 0}, {400, 100}, {100, 200});
        image = object->AddComponent<Image>();
    }
    void TearDown() override { Camera::SetScreenSize(540, 960); }

    // Collects a new list on each call and needs no frame in between, so a changed field shows at
    // once. The count varies with the image: none for an empty fill, one for a partial fill, up to
    // nine for a sliced sprite.
    std::vector<OverlayItem> Drawn() {
        std::vector<OverlayItem> items;
        scene.Service<UiSystem>().Draw(items);
        return items;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    // Owned by the scene, so it must not be used after its object is destroyed.
    Image* image = nullptr;
};

struct FillCase {
    float Set;
    float Stored;
};

TEST_F(ImageTest, FillAmountsAreClampedToZeroToOne) {
    // NaN compares false with everything, so an ordinary clamp can let it through. It has to be
    // stored as 0, like an amount below the range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const FillCase& c : {FillCase{0.25f, 0.25f}, FillCase{-0.5f, 0}, FillCase{1.5f, 1}, FillCase{0, 0},
                              FillCase{1, 1}, FillCase{nan, 0}}) {
        image->SetFillAmount(c.Set);
        EXPECT_FLOAT_EQ(image->FillAmount(), c.Stored) << "set " << c.Set;
    }
}

struct FilledCase {
    FillMethod Method;
    FillOrigin Origin;
    float Amount;
    Rect Quad;
    // The part of the sprite that the quad shows, from its lower left to its upper right corner.
    // It shrinks in step with the quad, so a partial fill crops the picture and does not squeeze
    // it.
    float U0, V0, U1, V1;
};

TEST_F(ImageTest, AFilledImageShowsItsFillAmountFromItsOrigin) {
    image->Type = ImageType::Filled;
    // For a quarter from the left, the width is 400 * 0.25 = 100 and U runs from 0 to 0.25. From
    // the right, the quad starts at 100 + 400 - 100 = 400 and U runs from 0.75 to 1. The vertical
    // cases do the same with the height of 100 and V.
    const FilledCase cases[] = {
        {FillMethod::Horizontal, FillOrigin::Start, 0.25f, {100, 200, 100, 100}, 0, 0, 0.25f, 1},
        {FillMethod::Horizontal, FillOrigin::End, 0.25f, {400, 200, 100, 100}, 0.75f, 0, 1, 1},
        {FillMethod::Vertical, FillOrigin::Start, 0.5f, {100, 200, 400, 50}, 0, 0, 1, 0.5f},
        {FillMethod::Vertical, FillOrigin::End, 0.5f, {100, 250, 400, 50}, 0, 0.5f, 1, 1},
        {FillMethod::Horizontal, FillOrigin::Start, 1.0f, {100, 200, 400, 100}, 0, 0, 1, 1},
    };
    for (const FilledCase& c : cases) {
        image->Method = c.Method;
        image->Origin = c.Origin;
        image->SetFillAmount(c.Amount);
        const auto items = Drawn();
        // Fatal, because the next line would read past the end of an empty list.
        ASSERT_EQ(items.size(), 1u);
        const OverlayItem& item = items[0];
        EXPECT_FLOAT_EQ(item.X, c.Quad.X);
        EXPECT_FLOAT_EQ(item.Y, c.Quad.Y);
        EXPECT_FLOAT_EQ(item.Width, c.Quad.Width);
        EXPECT_FLOAT_EQ(item.Height, c.Quad.Height);
        EXPECT_FLOAT_EQ(item.U0, c.U0);
        EXPECT_FLOAT_EQ(item.V0, c.V0);
        EXPECT_FLOAT_EQ(item.U1, c.U1);
        EXPECT_FLOAT_EQ(item.V1, c.V1);
    }
    image->SetFillAmount(0);
    EXPECT_TRUE(Drawn().empty()) << "an empty bar draws nothing";
}

TEST_F(ImageTest, AFillTweenAnimatesTheBarAndStopsAtItsEnd) {
    HeadlessRunner runner{scene};
    image->Type = ImageType::Filled;
    image->SetFillAmount(0);
    // Runs from the current 0 to 1 in 2 seconds. With the linear ease the bar is at 1 / 2 = 0.5
    // after the first second; the tolerance below allows for frames that do not end exactly there.
    Tween::To([this] { return image->FillAmount(); }, [this](float v) { image->SetFillAmount(v); }, 1.0f, 2.0f, image)
        .SetEase(Ease::Linear);
    runner.StepSeconds(1.0);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.02f);
    // Brings the total to 2.5 seconds, half a second past the end, so an overshoot would show. The
    // fill has to be exactly 1 and the bar its full 400 wide.
    runner.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Drawn().at(0).Width, 400);
}

TEST_F(ImageTest, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    SpriteShape shape;
    shape.Width = shape.Height = 40;
    shape.Radius = 10;
    auto sprite = Sprite::FromShape(shape);
    // The border is not set anywhere in the test; it comes from the corner radius of the shape.
    ASSERT_FLOAT_EQ(sprite->Border().Left, 10);
    image->SetSprite(sprite);
    image->Type = ImageType::Sliced;
    auto items = Drawn();
    // Three rows of three quads, starting at the bottom left, so 4 is the middle and 8 the top
    // right corner. The middle measures 400 - 2 * 10 = 380 by 100 - 2 * 10 = 80, and the last
    // corner starts at 100 + 400 - 10 = 490. In the 40 pixel sprite a border of 10 ends at U 10 /
    // 40 = 0.25, and the top one begins at V 30 / 40 = 0.75.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_FLOAT_EQ(items[0].Width, 10);  // bottom-left corner at its own size
    EXPECT_FLOAT_EQ(items[1].Width, 380); // the bottom edge stretched
    EXPECT_FLOAT_EQ(items[4].Height, 80); // the middle
    EXPECT_FLOAT_EQ(items[8].X, 490);
    EXPECT_FLOAT_EQ(items[0].U1, 0.25f);
    EXPECT_FLOAT_EQ(items[8].V0, 0.75f);
    EXPECT_EQ(items[4].Image, sprite->Image());

    // Too small for both borders: the corners shrink together and meet.
    image->GetComponent<RectTransform>()->SizeDelta = {10, 100};
    items = Drawn();
    // Two borders of 10 want 20 but the width is 10, so each is halved to 5. The height of 100
    // still has room for three rows, which leaves 3 * 2 = 6 quads, and index 1 is now the right
    // corner.
    ASSERT_EQ(items.size(), 6u) << "the middle column has no width left";
    EXPECT_FLOAT_EQ(items[0].Width, 5);
    EXPECT_FLOAT_EQ(items[1].X, items[0].X + 5);
    EXPECT_FLOAT_EQ(items[1].Width, 5);
}

TEST_F(ImageTest, TheGreyscaleMaterialDrawsTheSpriteAndTintInGrey) {
    SpriteShape shape;
    shape.What = SpriteShape::Kind::Rect;
    shape.Width = shape.Height = 4;
    shape.Fill = {1, 0, 0};
    image->SetSprite(Sprite::FromShape(shape));
    image->Tint = {0, 1, 0};
    auto material = std::make_shared<Material>("Grey");
    material->Greyscale = true;
    image->SetMaterial(material);
    // Sprite and tint are turned grey separately. The pure green tint becomes 0.587 in its
    // channels and the pure red pixel 0.299, the usual luma weights of green and red.
    const OverlayItem item = Drawn().at(0);
    EXPECT_NEAR(item.Tint.r, 0.587f, 1e-4f);
    EXPECT_FLOAT_EQ(item.Tint.r, item.Tint.b);
    const Color pixel = item.Image->At(1, 1);
    EXPECT_NEAR(pixel.r, 0.299f, 0.01f);
    EXPECT_FLOAT_EQ(pixel.r, pixel.g);

    // Without the material the pixel has no green again, so the greyscale did not overwrite the
    // sprite's own pixels.
    image->SetMaterial(nullptr);
    EXPECT_EQ(Drawn().at(0).Image->At(1, 1).g, 0.0f);
}

TEST_F(ImageTest, ElementsDrawInHierarchyOrderAndOnlyWhileActive) {
    GameObject* bar = image->gameObject();
    GameObject* first = scene.CreateGameObject("First", bar->transform());
    first->AddComponent<Image>()->Tint = Color::Red();
    GameObject* second = scene.CreateGameObject("Second", bar->transform());
    second->AddComponent<Image>()->Tint = Color::Blue();
    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Tint, Color::Red());
    EXPECT_EQ(items[2].Tint, Color::Blue()) << "the later sibling lies on top";
    // (300, 250) is the centre of the bar, where the children overlap it. The hit goes to the
    // element drawn last.
    EXPECT_EQ(scene.Service<UiSystem>().Raycast({300, 250}), second->GetComponent<Image>());

    first->transform()->SetAsLastSibling();
    EXPECT_EQ(Drawn()[2].Tint, Color::Red());
    // The children are still active themselves, but an inactive parent takes them out of both
    // drawing and hit testing.
    bar->SetActive(false);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(scene.Service<UiSystem>().Raycast({300, 250}), nullptr);
}

TEST(SpriteTest, ShapeFilesAndPngsLoadThroughTheResourceFolder) {
    Log::SetEcho(false);
    const Testing::TempFolder scratchRoot("tarvik-sprite-test");
    const std::filesystem::path root = scratchRoot.Path();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Sprites");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything loads it.
    std::ofstream(root / "Sprites" / "Coin.json")
        << R"({"shape": "circle", "width": 32, "height": 32, "fill": [1, 0.8, 0.1], "outline": [0.5, 0.3, 0], "outlineWidth": 3})";
    std::ofstream(root / "Sprites" / "Bad.json") << R"({"shape": "star"})";
    std::ofstream(root / "Sprites" / "Broken.png") << "not a png";
    // Two pixels, opaque red and half-transparent blue.
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
        0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
        0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // Binary mode matters: a text stream may translate the 0x0a bytes on some platforms and spoil
    // the PNG.
    std::ofstream(root / "Sprites" / "Pair.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    ScopedResourceRoot resourceRoot(root);

    // Asset paths carry no extension: this one finds Coin.json, and "Sprites/Pair" further down
    // finds Pair.png.
    auto coin = Resources::Load<Sprite>("Sprites/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Width(), 32);
    EXPECT_EQ(coin->Image()->At(0, 0).a, 0.0f) << "outside the circle";
    EXPECT_NEAR(coin->Image()->At(16, 16).g, 0.8f, 0.01f) << "the fill in the middle";
    EXPECT_NEAR(coin->Image()->At(16, 1).g, 0.3f, 0.01f) << "the outline at the rim";

    auto pair = Resources::Load<Sprite>("Sprites/Pair");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->Width(), 2);
    EXPECT_EQ(pair->Image()->At(0, 0), Color(1, 0, 0, 1));
    EXPECT_NEAR(pair->Image()->At(1, 0).a, 0.5f, 0.01f);

    // Emptied here so that the count of two covers just the failing loads below, one message for
    // each.
    Log::ClearCapture();
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Bad"));
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Broken"));
    EXPECT_EQ(Log::Captured().size(), 2u);

    std::string error;
    // The parser returns its complaint as text instead of logging it, and the text has to name the
    // offending field.
    EXPECT_FALSE(Sprite::ParseShape(R"({"shape": "rect", "width": 0})", error));
    EXPECT_NE(error.find("width"), std::string::npos);
    EXPECT_FALSE(Sprite::ParseShape(R"({"shape": "rect", "border": [1, 2]})", error));
    EXPECT_NE(error.find("border"), std::string::npos);

    std::filesystem::remove_all(root);
}

TEST(SpriteTest, AnImageInASceneFileGetsItsSpriteAndAClampedFill) {
    const Testing::TempFolder scratchRoot("tarvik-image-scene-test");
    const std::filesystem::path root = scratchRoot.Path();
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(root / "Sprites");
    std::ofstream(root / "Sprites" / "Bar.json")
        << R"({"shape": "roundedRect", "width": 32, "height": 32, "radius": 8})";
    std::ofstream(root / "Scenes" / "Hud.json") << R"({"objects": [{"name": "Canvas", "components": [
        {"type": "Engine.Canvas"},
        {"type": "Engine.Image", "fields": {"Sprite": {"asset": "Sprites/Bar"}, "Type": "Filled", "FillAmount": 3,
                                            "Tint": [1, 0, 0, 1], "RaycastTarget": false}}]}]})";
    ScopedResourceRoot resourceRoot(root);
    Scene scene;
    ASSERT_TRUE(SceneLoader::Load("Scenes/Hud", scene).Ok());
    auto* image = scene.FindObjectOfType<Image>();
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Width(), 32);
    EXPECT_FLOAT_EQ(image->GetSprite()->Border().Left, 8);
    EXPECT_EQ(image->Type, ImageType::Filled);
    // The file asks for 3, so loading a scene has to clamp the amount just as SetFillAmount does.
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    EXPECT_FALSE(image->RaycastTarget);
    std::filesystem::remove_all(root);
}

} // namespace
