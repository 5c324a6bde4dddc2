#include "platform/text/TextLayout.h"

#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace Engine {

namespace {
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

class LineBreaker {
public:
    LineBreaker(const TextStyle& style, float width) : _style(style), _width(width) {}

    float Advance(char32_t previous, char32_t code) const {
        float a = FontLibrary::Advance(_style.Font, _style.Size, code == U'\t' ? U' ' : code);
        if (previous) a += FontLibrary::Kerning(_style.Font, _style.Size, previous, code);
        return a;
    }

    float Width(const std::u32string& run, char32_t before) const {
        float w = 0;
        char32_t previous = before;
        for (char32_t c : run) {
            w += Advance(previous, c);
            previous = c;
        }
        return w;
    }

    // Greedy filling: whole words while they fit; a word wider than a line on its own is cut between letters.
    void Paragraph(const std::u32string& text, std::vector<std::u32string>& lines) const {
        if (!_style.Wrap || !(_width > 0)) {
            lines.push_back(text);
            return;
        }
        std::u32string line;
        float pen = 0; // up to the end of the last word, trailing spaces excluded
        float penWithSpaces = 0;
        size_t i = 0;
        while (i < text.size()) {
            size_t wordEnd = i;
            while (wordEnd < text.size() && !IsSpace(text[wordEnd]))
                ++wordEnd;
            size_t spaceEnd = wordEnd;
            while (spaceEnd < text.size() && IsSpace(text[spaceEnd]))
                ++spaceEnd;
            std::u32string word = text.substr(i, wordEnd - i);
            const std::u32string spaces = text.substr(wordEnd, spaceEnd - wordEnd);
            i = spaceEnd;

            const char32_t before = line.empty() ? 0 : line.back();
            float wordWidth = Width(word, before);
            if (!line.empty() && !word.empty() && penWithSpaces + wordWidth > _width) {
                lines.push_back(line);
                line.clear();
                pen = penWithSpaces = 0;
                wordWidth = Width(word, 0);
            }
            while (line.empty() && wordWidth > _width && word.size() > 1) {
                size_t fit = 1;
                float w = Advance(0, word[0]);
                while (fit < word.size() && w + Advance(word[fit - 1], word[fit]) <= _width) {
                    w += Advance(word[fit - 1], word[fit]);
                    ++fit;
                }
                lines.push_back(word.substr(0, fit));
                word.erase(0, fit);
                wordWidth = Width(word, 0);
            }
            line += word;
            pen = penWithSpaces + wordWidth;
            line += spaces;
            penWithSpaces = pen + Width(spaces, word.empty() ? 0 : word.back());
        }
        lines.push_back(line);
    }

private:
    const TextStyle& _style;
    float _width;
};
} // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
    TextLayoutResult result;
    const FontMetrics metrics = FontLibrary::Metrics(style.Font, style.Size);
    result.Ascent = metrics.Ascent;
    result.Descent = metrics.Descent;
    result.LineStep = metrics.LineHeight * style.LineSpacing;

    const LineBreaker breaker(style, boxWidth);
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            breaker.Paragraph(paragraph, lines);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    breaker.Paragraph(paragraph, lines);

    const float box = std::max(boxWidth, 0.0f);
    const int column = static_cast<int>(style.Alignment) % 3;
    const int row = static_cast<int>(style.Alignment) / 3;
    for (size_t n = 0; n < lines.size(); ++n) {
        LaidLine line;
        line.First = result.Glyphs.size();
        line.Baseline = metrics.Ascent + static_cast<float>(n) * result.LineStep;
        float pen = 0;
        char32_t previous = 0;
        for (char32_t c : lines[n]) {
            if (previous) pen += FontLibrary::Kerning(style.Font, style.Size, previous, c);
            result.Glyphs.push_back({c, pen, line.Baseline});
            pen += FontLibrary::Advance(style.Font, style.Size, c == U'\t' ? U' ' : c);
            if (!IsSpace(c)) line.Width = pen;
            previous = c;
        }
        line.Count = result.Glyphs.size() - line.First;
        const float shift = column == 0 ? 0.0f : column == 1 ? (box - line.Width) * 0.5f : box - line.Width;
        for (size_t g = line.First; g < result.Glyphs.size(); ++g)
            result.Glyphs[g].X += shift;
        result.Width = std::max(result.Width, line.Width);
        result.Lines.push_back(line);
    }
    result.Height = metrics.Ascent + metrics.Descent + static_cast<float>(lines.size() - 1) * result.LineStep;

    const float drop = row == 0 ? 0.0f : row == 1 ? (boxHeight - result.Height) * 0.5f : boxHeight - result.Height;
    if (drop != 0.0f) {
        for (LaidGlyph& glyph : result.Glyphs)
            glyph.Baseline += drop;
        for (LaidLine& line : result.Lines)
            line.Baseline += drop;
    }
    return result;
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextStyle plain = style;
    plain.Alignment = TextAlignment::TopLeft;
    const TextLayoutResult laid = Layout(text, plain, wrapWidth, 0);
    return {laid.Width, laid.Height};
}

} // namespace Engine
