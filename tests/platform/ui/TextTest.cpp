/*
 * Checks UI texts in two ways: measuring and wrapping with no glyph source set, then drawing with
 * a stub source that gives every letter but the space a small box. The glyph source and the screen
 * size are set through static calls and outlive a scene, so each test sets both before it builds
 * its canvas. In the drawing test a change to the text or its rectangle is read back from the
 * Overlay list that RenderSystem::Build returns, one quad for each visible letter.
 */
#include "platform/ui/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

TEST(TextTest, AUiTextMeasuresAndWrapsInItsRectangleInCanvasUnits) {
    // With no source the fallback measures 0.6 of the size per letter, so the widths below are
    // exact and need no font file.
    FontLibrary::SetSource(nullptr);
    Camera::SetScreenSize(540, 960);
    Scene scene;
    ScopedCurrentScene current{scene};
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* object = scene.CreateGameObject("Title", root->transform());
    object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 100});
    auto* text = object->AddComponent<Text>();
    text->Style.Size = 50;
    text->SetText("Ice Cream Shop");
    EXPECT_FALSE(text->RaycastTarget) << "texts take no input unless asked";

    // The screen is half the reference, but canvas units stay the same: 14 letters of 30 units.
    EXPECT_NEAR(text->PreferredSize().x, 420, 1e-3f);
    EXPECT_NEAR(text->PreferredSize().y, 50, 1e-3f);
    text->Style.Wrap = true;
    // "Ice Cream" is 9 letters of 30 units, 270 in all; adding " Shop" would make 420, more than
    // the 300 of the rectangle.
    EXPECT_NEAR(text->PreferredSize().x, 270, 1e-3f);
    // One line is 50 tall and the second adds a line step of 1.2 * 50 = 60, so 110.
    EXPECT_NEAR(text->PreferredSize().y, 110, 1e-3f);
    EXPECT_EQ(text->Layout().Lines.size(), 2u);
}

// Measures like the fallback, and a small box for every letter, so texts make quads without a font file.
class BoxGlyphSource final : public GlyphSource {
public:
    std::string Name() const override { return "boxes"; }
    bool Draws() const override { return true; }
    std::optional<FontMetrics> Metrics(const std::string&, int pixelSize) override {
        const auto size = static_cast<float>(pixelSize);
        return FontMetrics{0.8f * size, 0.2f * size, 1.2f * size};
    }
    float Advance(const std::string&, int pixelSize, char32_t) override { return 0.6f * static_cast<float>(pixelSize); }
    float Kerning(const std::string&, int, char32_t, char32_t) override { return 0; }
    std::optional<GlyphImage> Rasterize(const std::string&, int, char32_t code) override {
        // A space has no image and so makes no quad, but Advance still gives it width.
        if (code == U' ') return std::nullopt;
        // The buffer holds 2 * 2 pixels of one byte each, all fully covered.
        return GlyphImage{2, 2, 0, 2, std::vector<uint8_t>(4, 255)};
    }
};

TEST(TextTest, ADrawnTextFollowsItsLettersItsPlaceAndTheGlyphSource) {
    FontLibrary::SetSource(std::make_shared<BoxGlyphSource>());
    Camera::SetScreenSize(540, 960);
    Scene scene;
    ScopedCurrentScene current{scene};
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* object = scene.CreateGameObject("Money", root->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->Place({0.5f, 0.5f}, {300, 100});
    auto* text = object->AddComponent<Text>();
    text->SetText("ab");
    auto& render = scene.Service<RenderSystem>();
    auto firstX = [&] { return render.Build().Overlay.at(0).X; };

    EXPECT_EQ(render.Build().Overlay.size(), 2u);
    EXPECT_EQ(render.Build().Overlay.size(), 2u) << "drawn again unchanged";
    text->SetText("a cd");
    EXPECT_EQ(render.Build().Overlay.size(), 3u) << "the new letters, the space blank";
    const float before = firstX();
    // Moving the anchor from a half to a quarter of the canvas shifts the text left by 0.25 * 540
    // = 135 pixels.
    rect->Place({0.25f, 0.5f}, {300, 100});
    EXPECT_LT(firstX(), before) << "the letters move with the rectangle";
    // A new source empties the atlas: the old quads point at pages that are gone, and this one draws nothing.
    FontLibrary::SetSource(nullptr);
    EXPECT_TRUE(render.Build().Overlay.empty());
}

} // namespace
