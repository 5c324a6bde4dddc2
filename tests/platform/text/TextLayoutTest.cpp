/*
 * Checks text measuring, wrapping, alignment and UTF-8 conversion against numbers that can be
 * worked out by hand. The fixture removes the font source so that the fixed metrics apply, Style
 * builds the request, and Line turns laid glyphs back into text for comparison. The UTF-8 test
 * needs no layout and stands apart from the fixture.
 */
#include "platform/text/TextLayout.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// With no rasteriser every code point is 0.6 of the size wide and a line is ascent 0.8 + descent 0.2 tall:
// at size 10, 6 units per letter, 10 per line of height, 12 from baseline to baseline.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { FontLibrary::SetSource(nullptr); }
    TextStyle Style(float size = 10, TextAlignment alignment = TextAlignment::TopLeft, bool wrap = false) {
        TextStyle style;
        style.Size = size;
        style.Alignment = alignment;
        style.Wrap = wrap;
        return style;
    }
    // Glyphs of every line share one array, and a line is the slice of Count glyphs from First. A
    // space at a break stays in that slice, so it shows in the returned text.
    static std::string Line(const TextLayoutResult& laid, size_t index) {
        std::u32string codes;
        const LaidLine& line = laid.Lines.at(index);
        for (size_t i = line.First; i < line.First + line.Count; ++i)
            codes.push_back(laid.Glyphs[i].Code);
        std::string text;
        for (char32_t c : codes)
            text += EncodeUtf8(c);
        return text;
    }
};

TEST_F(TextLayoutTest, TheSizeOfAStringFollowsItsLettersAndLines) {
    // Five letters of 0.6 * 40 = 24 make 120. The empty string below still counts as one line, 40
    // tall.
    EXPECT_EQ(TextLayout::Measure("Hello", Style(40)), Vector2(120, 40));
    EXPECT_EQ(TextLayout::Measure("", Style(40)), Vector2(0, 40));
    // The wider line sets the width, 5 * 6 = 30, and the second line adds one baseline step: 10 +
    // 12 = 22.
    EXPECT_EQ(TextLayout::Measure("Lv.7\nLv.50", Style(10)), Vector2(30, 22));
    // Turkish letters are one code point each, whatever their byte count.
    EXPECT_EQ(TextLayout::Measure("Ağaç İşçi Gönüllü", Style(10)).x, 17 * 6);
    EXPECT_EQ(TextLayout::Measure("Trailing   ", Style(10)).x, 8 * 6) << "trailing spaces take no width";
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesAndCutsOnlyWordsWiderThanTheBox) {
    // A box of 60 holds ten letters. "Supermarket2" needs 72, so it is cut after ten even on a
    // line of its own.
    const TextLayoutResult laid =
        TextLayout::Layout("Ice Cream Shop Supermarket2", Style(10, TextAlignment::TopLeft, true), 60);
    ASSERT_EQ(laid.Lines.size(), 4u);
    EXPECT_EQ(Line(laid, 0), "Ice Cream ");
    EXPECT_EQ(Line(laid, 1), "Shop ");
    EXPECT_EQ(Line(laid, 2), "Supermarke");
    EXPECT_EQ(Line(laid, 3), "t2");
    // Nine letters of 6: the trailing space is kept as a glyph but not counted in the width.
    EXPECT_FLOAT_EQ(laid.Lines[0].Width, 54);
    EXPECT_FLOAT_EQ(laid.Lines[1].Baseline, 8 + 12);
    EXPECT_FLOAT_EQ(laid.Glyphs[laid.Lines[1].First].X, 0);
    EXPECT_FLOAT_EQ(laid.Height, 10 + 3 * 12);

    EXPECT_EQ(TextLayout::Layout("Ice Cream", Style(10, TextAlignment::TopLeft, true), 60).Lines.size(), 1u);
    EXPECT_EQ(TextLayout::Layout("Ice Cream Shop", Style(10), 60).Lines.size(), 1u) << "no wrapping unless asked";
}

struct AlignCase {
    TextAlignment Alignment;
    float X;
    float Baseline;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    // "Lv.7" is 24 wide and 10 tall in a 100x50 box.
    for (const AlignCase& c : {AlignCase{TextAlignment::TopLeft, 0, 8}, AlignCase{TextAlignment::Top, 38, 8},
                               AlignCase{TextAlignment::TopRight, 76, 8}, AlignCase{TextAlignment::Center, 38, 28},
                               AlignCase{TextAlignment::BottomRight, 76, 48}}) {
        // The free space is 76 across and 40 down. Centring takes half of each, giving X 38 and
        // baseline 20 + 8 = 28; the far corner takes all of it, giving 76 and 48.
        const TextLayoutResult laid = TextLayout::Layout("Lv.7", Style(10, c.Alignment), 100, 50);
        EXPECT_FLOAT_EQ(laid.Glyphs.front().X, c.X) << static_cast<int>(c.Alignment);
        EXPECT_FLOAT_EQ(laid.Glyphs.front().Baseline, c.Baseline) << static_cast<int>(c.Alignment);
    }
}

TEST(Utf8Test, DecodingKeepsGoingPastBadBytes) {
    EXPECT_EQ(DecodeUtf8("Ağaç"), U"Ağaç");
    EXPECT_EQ(DecodeUtf8("İĞŞ€😀"), U"İĞŞ€😀");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("a\xc4"), U"a\uFFFD") << "a truncated sequence at the end";
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD") << "an overlong slash";
    EXPECT_EQ(DecodeUtf8("\xe2\x82z"), U"\uFFFDz") << "a short sequence keeps the next letter";
    // One character for each encoded length, from one byte to four.
    for (char32_t c : {U'A', U'ğ', U'€', U'😀'})
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(c)), std::u32string(1, c));
}

} // namespace
