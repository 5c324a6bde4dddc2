/*
 * Runs the text pipeline on real fonts: a glyph source backed by SDL2_ttf feeds the font library,
 * the layout measures strings, the mesh turns a layout into quads, and the atlas holds the drawn
 * glyphs. The font library's source is process-wide, so the fixture clears and installs it before
 * each test and clears it again afterwards. The atlas is shared too, and the last test reads
 * pixels back from the page its quads point into.
 */
#include "platform/backend/sdl/SdlGlyphSource.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextMesh.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class SdlGlyphSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontLibrary::SetSource(nullptr);
        // A skip raised in SetUp keeps the test body from running, so a machine without SDL2_ttf
        // reports a skip and not wrong measures.
        if (!InstallSdlGlyphSource()) GTEST_SKIP() << "SDL2_ttf cannot start here";
    }
    void TearDown() override { FontLibrary::SetSource(nullptr); }
    static TextStyle Style(float size, std::string font = "DejaVuSans") {
        TextStyle style;
        style.Font = std::move(font);
        style.Size = size;
        return style;
    }
};

TEST_F(SdlGlyphSourceTest, AStringMeasuresByTheDejaVuLetters) {
    // DejaVu Sans at 40 px: ascent 38, descent 9, and the advances of H, e, l, l, o.
    const Vector2 size = TextLayout::Measure("Hello", Style(40));
    EXPECT_FLOAT_EQ(size.x, 101);
    // One line is as high as ascent plus descent: 38 + 9 = 47.
    EXPECT_FLOAT_EQ(size.y, 47);
    EXPECT_GT(TextLayout::Measure("Hello", Style(40, "DejaVuSans-Bold")).x, size.x) << "bold letters are wider";
    // A fractional size scales the measures of its whole pixel size.
    EXPECT_FLOAT_EQ(TextLayout::Measure("Hello", Style(40.4f)).x, 101 * 40.4f / 40);
    // Kerning pulls A and V together.
    EXPECT_LT(TextLayout::Measure("AV", Style(40)).x,
              TextLayout::Measure("A", Style(40)).x + TextLayout::Measure("V", Style(40)).x);
}

TEST_F(SdlGlyphSourceTest, AnUnknownFontFallsBackToTheDefaultFont) {
    EXPECT_EQ(FontLibrary::Resolve("NoSuchFont"), "DejaVuSans");
    // A name with a path in front does not match a font either, and gives the plain default name.
    EXPECT_EQ(FontLibrary::Resolve("../DejaVuSans"), "DejaVuSans");
    EXPECT_EQ(TextLayout::Measure("Hello", Style(40, "NoSuchFont")), TextLayout::Measure("Hello", Style(40)));
}

TEST_F(SdlGlyphSourceTest, TurkishLettersArePackedIntoTheAtlasWithTheirAccentsAboveTheBaseline) {
    const TextStyle style = Style(32);
    const TextLayoutResult laid = TextLayout::Layout("İğ", style);
    const auto quads = TextMesh::Build(laid, style.Font, style.Size, {0, 100}, 1.0f);
    ASSERT_EQ(quads.size(), 2u);
    // Y grows upwards and the text hangs from its origin at 100, so the baseline lies one ascent
    // below that.
    const float baseline = 100 - laid.Ascent;
    EXPECT_GT(quads[0].Y1, baseline + 23) << "the dot of İ rises above a capital's height";
    EXPECT_LT(quads[1].Y0, baseline) << "the tail of ğ hangs below the baseline";
    const auto page = GlyphAtlas::Shared().Page(quads[0].Page);
    ASSERT_TRUE(page);
    // The quad's picture is covered somewhere: the glyph really was drawn into the page.
    bool covered = false;
    const int x0 = static_cast<int>(quads[0].U0 * GlyphAtlas::PageSize),
              x1 = static_cast<int>(quads[0].U1 * GlyphAtlas::PageSize);
    // V counts up from the bottom of the page and At counts rows from the top, hence the flip: V1,
    // the upper edge, gives the first row. A V1 of 1 would give row 0.
    const int y0 = static_cast<int>((1 - quads[0].V1) * GlyphAtlas::PageSize),
              y1 = static_cast<int>((1 - quads[0].V0) * GlyphAtlas::PageSize);
    for (int y = y0; y < y1 && !covered; ++y)
        for (int x = x0; x < x1 && !covered; ++x)
            covered = page->At(x, y).a > 0.5f;
    EXPECT_TRUE(covered);
    EXPECT_EQ(GlyphAtlas::Shared().Page(quads[0].Page), page) << "an unchanged page keeps its snapshot";
    // This has to be a letter not yet drawn in this font and size, or the page would not change
    // and the next check would fail.
    TextMesh::Build(TextLayout::Layout("Ş", style), style.Font, style.Size, {0, 0}, 1.0f);
    EXPECT_NE(GlyphAtlas::Shared().Page(quads[0].Page), page) << "a new glyph makes a new snapshot";
}

} // namespace
