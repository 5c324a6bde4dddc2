#include "platform/text/FixedAdvanceGlyphSource.h"

namespace Engine {

std::optional<FontMetrics> FixedAdvanceGlyphSource::Metrics(const std::string&, int pixelSize) {
    const auto size = static_cast<float>(pixelSize);
    return FontMetrics{size * AscentRatio, size * DescentRatio, size * LineHeightRatio};
}

float FixedAdvanceGlyphSource::Advance(const std::string&, int pixelSize, char32_t code) {
    // Line breaks take no room; everything else, spaces included, takes the same.
    if (code == U'\n' || code == U'\r') return 0;
    return static_cast<float>(pixelSize) * AdvanceRatio;
}

} // namespace Engine
