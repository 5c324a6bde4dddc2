#pragma once
#include "platform/text/GlyphSource.h"

namespace Engine {

/// The measures text falls back to when no font rasteriser is installed: every code point advances 0.6 of the
/// size, ascent 0.8, descent 0.2, line height 1.2, no kerning and no pictures. Deterministic, so headless tests
/// without fonts measure exactly.
class FixedAdvanceGlyphSource final : public GlyphSource {
public:
    static constexpr float AdvanceRatio = 0.6f;
    static constexpr float AscentRatio = 0.8f;
    static constexpr float DescentRatio = 0.2f;
    static constexpr float LineHeightRatio = 1.2f;

    std::string Name() const override { return "fixed advance"; }
    bool Draws() const override { return false; }
    std::optional<FontMetrics> Metrics(const std::string& font, int pixelSize) override;
    float Advance(const std::string& font, int pixelSize, char32_t code) override;
    float Kerning(const std::string&, int, char32_t, char32_t) override { return 0; }
    std::optional<GlyphImage> Rasterize(const std::string&, int, char32_t) override { return std::nullopt; }
};

} // namespace Engine
