#pragma once
#include "platform/text/GlyphSource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The one place text is measured: the installed glyph source (or the fixed-advance fallback) with cached
/// measures per font and whole pixel size. Sizes are floats; a size is measured at its nearest whole pixel size
/// and scaled, so 36.4 measures as 36 scaled by 36.4/36. Main thread only.
class FontLibrary {
public:
    /// The font every text uses unless it names another.
    static constexpr std::string_view DefaultFont = "DejaVuSans";

    /// Installs the source every text measures and draws with; nullptr goes back to the fallback. Forgets
    /// every cached measure and empties the shared glyph atlas, since pictures of the old source no longer fit.
    static void SetSource(std::shared_ptr<GlyphSource> source);
    /// The installed source, or the fixed-advance fallback.
    static GlyphSource& Source();
    /// True when a source that draws is installed.
    static bool HasRasterizer();

    /// Font names are file names without extension in the font folder: letters, digits and '-' only.
    static bool IsValidFontName(std::string_view font);
    /// The folder font files are read from (Debian's fonts-dejavu-core folder unless changed).
    static const std::filesystem::path& FontDirectory();
    static void SetFontDirectory(std::filesystem::path directory);

    /// The font that is really used for this name: the name itself when it opens, else the default font (an
    /// unknown name is logged once).
    static const std::string& Resolve(const std::string& font);
    /// Measures at a size in the caller's units (canvas units, pixels).
    static FontMetrics Metrics(const std::string& font, float size);
    static float Advance(const std::string& font, float size, char32_t code);
    static float Kerning(const std::string& font, float size, char32_t left, char32_t right);
    /// The whole pixel size a float size is measured at (at least 1).
    static int BaseSize(float size);
};

} // namespace Engine
