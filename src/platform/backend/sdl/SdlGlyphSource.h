#pragma once
#include "platform/text/GlyphSource.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

/// Glyphs of the TrueType fonts in FontLibrary's font folder, measured and drawn by SDL2_ttf. Needs no window
/// (the font library does not start video), so headless runs measure exactly as the window does.
class SdlGlyphSource final : public GlyphSource {
public:
    /// nullptr with the reason in error when the font library cannot start.
    static std::shared_ptr<SdlGlyphSource> Create(std::string& error);
    ~SdlGlyphSource() override;
    SdlGlyphSource(const SdlGlyphSource&) = delete;
    SdlGlyphSource& operator=(const SdlGlyphSource&) = delete;

    std::string Name() const override { return "SDL_ttf"; }
    bool Draws() const override { return true; }
    std::optional<FontMetrics> Metrics(const std::string& font, int pixelSize) override;
    float Advance(const std::string& font, int pixelSize, char32_t code) override;
    float Kerning(const std::string& font, int pixelSize, char32_t left, char32_t right) override;
    std::optional<GlyphImage> Rasterize(const std::string& font, int pixelSize, char32_t code) override;

private:
    SdlGlyphSource() = default;
    /// The open font at this size, or nullptr when its file cannot be opened (logged once per name).
    TTF_Font* FontFor(const std::string& font, int pixelSize);

    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::set<std::string> _missing;
};

/// Makes FontLibrary measure and draw with SdlGlyphSource unless a drawing source is installed already; false,
/// with a warning, when the font library cannot start (texts then keep the fixed-advance measures).
bool InstallSdlGlyphSource();

} // namespace Engine
