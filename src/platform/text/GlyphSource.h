#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The vertical measures of a font at one pixel size, in pixels.
struct FontMetrics {
    /// From the baseline up to the top of the tallest letters.
    float Ascent = 0;
    /// From the baseline down to the bottom of the lowest letters, as a positive distance.
    float Descent = 0;
    /// From one baseline to the next.
    float LineHeight = 0;
};

/// One glyph as coverage, placed against the pen on the baseline.
struct GlyphImage {
    int Width = 0;
    int Height = 0;
    /// Pixels from the pen to the image's left column.
    int Left = 0;
    /// Pixels from the baseline up to the image's top row.
    int Top = 0;
    /// Width * Height coverage values 0..255, rows from the top down.
    std::vector<uint8_t> Coverage;
};

/// Where text gets its shapes: measures and coverage of fonts by name ("DejaVuSans", "DejaVuSans-Bold") at whole
/// pixel sizes. The window backend installs one that reads the DejaVu fonts; see FontLibrary for the fallback.
/// Main thread only.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    /// A short name for logs ("SDL_ttf", "fixed advance").
    virtual std::string Name() const = 0;
    /// True when glyph pictures come out of Rasterize (the fallback has measures only).
    virtual bool Draws() const = 0;
    /// The font's measures at pixelSize; nullopt when the font cannot be opened.
    virtual std::optional<FontMetrics> Metrics(const std::string& font, int pixelSize) = 0;
    /// How far the pen moves after this code point, pixels.
    virtual float Advance(const std::string& font, int pixelSize, char32_t code) = 0;
    /// Extra pen movement between this pair (usually zero or negative), pixels.
    virtual float Kerning(const std::string& font, int pixelSize, char32_t left, char32_t right) = 0;
    /// The glyph's coverage; nullopt for blank glyphs (spaces) or when nothing can be drawn.
    virtual std::optional<GlyphImage> Rasterize(const std::string& font, int pixelSize, char32_t code) = 0;
};

} // namespace Engine
