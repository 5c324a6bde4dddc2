/*
 * Turns UTF-8 text into lines of placed glyphs. Layout decodes the text, splits it at newlines and
 * gives each paragraph to LineBreaker, which yields index spans into the decoded text. Layout then
 * walks each span again to set the pens, shifts the line sideways, and finally moves the whole
 * block down for its vertical alignment. Both passes measure with the same FontLibrary advances
 * and kerning, and must stay in step or lines would break at other widths than they are drawn
 * with.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace Engine {

namespace {
// Newlines are not listed because Layout has split the text at them before this is asked.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// A stretch of the decoded text, [First, Last): every line is one, since lines only ever grow at their end.
struct Span {
    size_t First = 0;
    size_t Last = 0;
};

class LineBreaker {
public:
    // Text and style are held by reference, so both must outlive the breaker.
    LineBreaker(const std::u32string& text, const TextStyle& style, float width)
        : _text(text), _style(style), _width(width) {}

    // A previous of 0 means the code starts a line and gets no kerning. A tab advances like one
    // space.
    float Advance(char32_t previous, char32_t code) const {
        float a = FontLibrary::Advance(_style.Font, _style.Size, code == U'\t' ? U' ' : code);
        if (previous) a += FontLibrary::Kerning(_style.Font, _style.Size, previous, code);
        return a;
    }

    float Width(size_t first, size_t last, char32_t before) const {
        float w = 0;
        char32_t previous = before;
        for (size_t i = first; i < last; ++i) {
            w += Advance(previous, _text[i]);
            previous = _text[i];
        }
        return w;
    }

    // Greedy filling: whole words while they fit; a word wider than a line on its own is cut between letters.
    void Paragraph(size_t begin, size_t end, std::vector<Span>& lines) const {
        // Written as a negation so that a NaN width also means no wrapping.
        if (!_style.Wrap || !(_width > 0)) {
            lines.push_back({begin, end});
            return;
        }
        Span line{begin, begin};
        float pen = 0; // up to the end of the last word, trailing spaces excluded
        float penWithSpaces = 0;
        size_t i = begin;
        while (i < end) {
            // Each round takes one word and the spaces after it. A word of no length occurs only
            // when the paragraph starts with spaces.
            size_t word = i;
            size_t wordEnd = i;
            while (wordEnd < end && !IsSpace(_text[wordEnd]))
                ++wordEnd;
            size_t spaceEnd = wordEnd;
            while (spaceEnd < end && IsSpace(_text[spaceEnd]))
                ++spaceEnd;
            i = spaceEnd;

            const auto empty = [&line] { return line.First == line.Last; };
            const char32_t before = empty() ? 0 : _text[line.Last - 1];
            float wordWidth = Width(word, wordEnd, before);
            // Only the word has to fit; the spaces after it may hang past the edge. With a width
            // of 100, a pen at 70 after the spaces and a word of 40, the sum is 110 and the word
            // opens a new line.
            if (!empty() && word != wordEnd && penWithSpaces + wordWidth > _width) {
                lines.push_back(line);
                line = {word, word};
                pen = penWithSpaces = 0;
                // Measured again because the word no longer kerns against the last character of
                // the line before.
                wordWidth = Width(word, wordEnd, 0);
            }
            // Cuts full lines off the word until the rest fits. With letters 10 wide, no kerning
            // and a width of 35, a word of 8 letters gives lines of 3 and 3, and the last 2 start
            // the current line, where more words may follow.
            while (empty() && wordWidth > _width && wordEnd - word > 1) {
                // At least one letter is taken even if the box is narrower than it, or the loop
                // would never end.
                size_t fit = 1;
                float w = Advance(0, _text[word]);
                while (fit < wordEnd - word && w + Advance(_text[word + fit - 1], _text[word + fit]) <= _width) {
                    w += Advance(_text[word + fit - 1], _text[word + fit]);
                    ++fit;
                }
                lines.push_back({word, word + fit});
                word += fit;
                wordWidth = Width(word, wordEnd, 0);
            }
            // The cuts above may have moved the start of the word past the line's old start.
            if (empty()) line.First = word;
            line.Last = spaceEnd;
            pen = penWithSpaces + wordWidth;
            penWithSpaces = pen + Width(wordEnd, spaceEnd, word == wordEnd ? 0 : _text[wordEnd - 1]);
        }
        // Runs for an empty paragraph too, so a blank line in the text keeps its height.
        lines.push_back(line);
    }

private:
    const std::u32string& _text;
    const TextStyle& _style;
    float _width;
};
} // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
    TextLayoutResult result;
    Layout(text, style, boxWidth, boxHeight, result);
    return result;
}

void TextLayout::Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                        TextLayoutResult& result) {
    const FontMetrics metrics = FontLibrary::Metrics(style.Font, style.Size);
    result.Glyphs.clear();
    result.Lines.clear();
    result.Width = 0;
    result.Ascent = metrics.Ascent;
    result.Descent = metrics.Descent;
    result.LineStep = metrics.LineHeight * style.LineSpacing;

    // Scratch space for the code points and the lines, kept by the thread between calls: nothing in it outlives
    // the call, and keeping it spares every layout its allocations.
    thread_local std::u32string decoded;
    thread_local std::vector<Span> lines;
    DecodeUtf8(text, decoded);
    // Makes CR LF count as one break; a lone carriage return simply vanishes.
    std::erase(decoded, U'\r');
    lines.clear();
    const LineBreaker breaker(decoded, style, boxWidth);
    size_t paragraph = 0;
    // Goes one past the end so the last paragraph is closed without a newline. Empty text
    // therefore gives one empty line, and "a\n" gives two, so the line count is never 0 when the
    // height is worked out below.
    for (size_t i = 0; i <= decoded.size(); ++i) {
        if (i < decoded.size() && decoded[i] != U'\n') continue;
        breaker.Paragraph(paragraph, i, lines);
        paragraph = i + 1;
    }

    const float box = std::max(boxWidth, 0.0f);
    // Relies on the order of TextAlignment, three columns to a row: Right is 5, which gives column
    // 2 and row 1.
    const int column = static_cast<int>(style.Alignment) % 3;
    const int row = static_cast<int>(style.Alignment) / 3;
    for (size_t n = 0; n < lines.size(); ++n) {
        LaidLine line;
        line.First = result.Glyphs.size();
        line.Baseline = metrics.Ascent + static_cast<float>(n) * result.LineStep;
        float pen = 0;
        char32_t previous = 0;
        for (size_t k = lines[n].First; k < lines[n].Last; ++k) {
            const char32_t c = decoded[k];
            if (previous) pen += FontLibrary::Kerning(style.Font, style.Size, previous, c);
            result.Glyphs.push_back({c, pen, line.Baseline});
            pen += FontLibrary::Advance(style.Font, style.Size, c == U'\t' ? U' ' : c);
            // Trailing spaces move the pen but not the width, so they do not push centred or
            // right-aligned text off its place. Leading spaces do count.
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
    // Line spacing counts only between baselines: an ascent of 30, a descent of 10 and three lines
    // with a step of 45 make 130.
    result.Height = metrics.Ascent + metrics.Descent + static_cast<float>(lines.size() - 1) * result.LineStep;

    const float drop = row == 0 ? 0.0f : row == 1 ? (boxHeight - result.Height) * 0.5f : boxHeight - result.Height;
    if (drop != 0.0f) {
        for (LaidGlyph& glyph : result.Glyphs)
            glyph.Baseline += drop;
        for (LaidLine& line : result.Lines)
            line.Baseline += drop;
    }
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextStyle plain = style;
    // Alignment moves glyphs without changing width or height, so the measure takes the case that
    // needs no shifting.
    plain.Alignment = TextAlignment::TopLeft;
    const TextLayoutResult laid = Layout(text, plain, wrapWidth, 0);
    return {laid.Width, laid.Height};
}

} // namespace Engine
