#pragma once
#include "platform/math/Vector2.h"
#include "platform/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace Engine {

/// One glyph of a laid-out text, in the units of the style's size.
struct LaidGlyph {
    char32_t Code = 0;
    /// The pen on the baseline: from the box's left edge rightward, and from the box's top edge downward.
    float X = 0;
    float Baseline = 0;
};

/// One line of a laid-out text.
struct LaidLine {
    /// From the first glyph's pen to the end of the last glyph that is not a space.
    float Width = 0;
    /// From the box's top edge down to the line's baseline.
    float Baseline = 0;
    size_t First = 0;
    size_t Count = 0;
};

/// A text broken into lines and placed in a box.
struct TextLayoutResult {
    std::vector<LaidGlyph> Glyphs;
    std::vector<LaidLine> Lines;
    /// The widest line.
    float Width = 0;
    /// From the first line's ascent to the last line's descent.
    float Height = 0;
    /// The font's measures at the style's size.
    float Ascent = 0;
    float Descent = 0;
    float LineStep = 0;
};

/// Breaks and places text with FontLibrary's measures, so a text measures the same in a window and in a headless
/// run with the same glyph source.
class TextLayout {
public:
    /// Lays text (UTF-8) out in a box of this size: lines wrap at boxWidth when the style wraps (a box width of 0
    /// or less never wraps), and the block is aligned inside the box, where it may stick out.
    static TextLayoutResult Layout(std::string_view text, const TextStyle& style, float boxWidth = 0,
                                   float boxHeight = 0);
    /// The same into out, whose vectors keep their capacity, so a text laid out again allocates nothing.
    static void Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                       TextLayoutResult& out);
    /// The width and height the text needs, wrapping at wrapWidth when the style wraps and wrapWidth is above 0.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0);
};

} // namespace Engine
