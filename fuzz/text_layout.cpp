// UTF-8 decoding and text layout on arbitrary bytes: the first bytes choose the style and the box.
#include "FuzzSupport.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    if (size < 4) return 0;
    Engine::TextStyle style;
    style.Size = 1.0f + static_cast<float>(data[0]);
    style.Alignment = static_cast<Engine::TextAlignment>(data[1] % 9);
    style.Wrap = (data[2] & 1) != 0;
    style.LineSpacing = 0.25f + static_cast<float>(data[2] >> 1) / 16.0f;
    const float box = static_cast<float>(data[3]) * 4.0f;
    const std::string_view text = Fuzz::Text(data + 4, size - 4);

    const std::u32string decoded = Engine::DecodeUtf8(text);
    std::string encoded;
    for (char32_t code : decoded)
        encoded += Engine::EncodeUtf8(code);
    // What decoding gives back encodes to text that decodes to the same code points.
    if (Engine::DecodeUtf8(encoded) != decoded) Fuzz::Fail();

    const Engine::TextLayoutResult laid = Engine::TextLayout::Layout(text, style, box, box);
    size_t glyphs = 0;
    for (const Engine::LaidLine& line : laid.Lines) {
        if (line.First + line.Count > laid.Glyphs.size()) Fuzz::Fail();
        glyphs += line.Count;
    }
    if (glyphs > laid.Glyphs.size()) Fuzz::Fail();
    (void)Engine::TextLayout::Measure(text, style, box);
    return 0;
}
