/*
 * Measures text by resolving the font name, rounding the size to whole pixels, reading or filling
 * a cached face, and scaling the result back to the requested size. All state sits in one static
 * object shared by the whole process. The caches hold answers of the current source, so changing
 * the source or the font folder goes through SetSource, which clears them together.
 */
#include "platform/text/FontLibrary.h"

#include "platform/base/Log.h"
#include "platform/text/FixedAdvanceGlyphSource.h"
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace Engine {

namespace {
// Values are unscaled, at the face's whole pixel size. Metrics are filled when the face is made,
// advances one code point at a time on first request.
struct Face {
    FontMetrics Metrics;
    std::unordered_map<char32_t, float> Advances;
};

struct State {
    std::shared_ptr<GlyphSource> Installed;
    FixedAdvanceGlyphSource Fallback;
    std::filesystem::path Directory = "/usr/share/fonts/truetype/dejavu";
    std::map<std::pair<std::string, int>, Face> Faces;
    std::map<std::string, std::string, std::less<>> Resolved;
    std::set<std::string, std::less<>> Reported;
};

State& Shared() {
    static State state;
    return state;
}

// References stay valid while other faces are added, since map nodes do not move, but not past
// SetSource. When the source has no metrics for the font, the fallback's are cached instead.
Face& FaceFor(const std::string& font, int pixelSize) {
    State& state = Shared();
    auto key = std::make_pair(font, pixelSize);
    auto found = state.Faces.find(key);
    if (found != state.Faces.end()) return found->second;
    Face face;
    auto metrics = FontLibrary::Source().Metrics(font, pixelSize);
    face.Metrics = metrics ? *metrics : *state.Fallback.Metrics(font, pixelSize);
    return state.Faces.emplace(std::move(key), std::move(face)).first->second;
}
} // namespace

void FontLibrary::SetSource(std::shared_ptr<GlyphSource> source) {
    State& state = Shared();
    state.Installed = std::move(source);
    state.Faces.clear();
    state.Resolved.clear();
    state.Reported.clear();
    GlyphAtlas::Shared().Clear();
}

GlyphSource& FontLibrary::Source() {
    State& state = Shared();
    return state.Installed ? *state.Installed : static_cast<GlyphSource&>(state.Fallback);
}

bool FontLibrary::HasRasterizer() {
    return Shared().Installed && Shared().Installed->Draws();
}

bool FontLibrary::IsValidFontName(std::string_view font) {
    if (font.empty() || font.size() > 64) return false;
    // Plain range tests keep the locale out of it and refuse the bytes of non-ASCII UTF-8
    // characters. Dots and slashes are refused too, so a name cannot be a path.
    for (char c : font)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

const std::filesystem::path& FontLibrary::FontDirectory() {
    return Shared().Directory;
}

void FontLibrary::SetFontDirectory(std::filesystem::path directory) {
    Shared().Directory = std::move(directory);
    // Installs the same source again just to drop measures and pictures made from the old folder.
    SetSource(Shared().Installed);
}

const std::string& FontLibrary::Resolve(const std::string& font) {
    State& state = Shared();
    auto found = state.Resolved.find(font);
    if (found != state.Resolved.end()) return found->second;
    std::string used = font;
    // The name is checked first, so the source is not probed with a malformed one. The size 16
    // only serves to ask whether the font has metrics; the result is discarded.
    if (!IsValidFontName(font) || !Source().Metrics(font, 16)) {
        used = std::string(DefaultFont);
        if (state.Reported.insert(font).second)
            Log::Warning("Font \"" + font + "\" is not available; texts use " + used + " instead");
    }
    return state.Resolved.emplace(font, std::move(used)).first->second;
}

int FontLibrary::BaseSize(float size) {
    // The negated test sends NaN, zero and negative sizes to 1 as well. Sizes above 4096 are
    // measured at 4096 and scaled up by the callers.
    if (!(size > 1.0f)) return 1;
    return static_cast<int>(std::lround(std::min(size, 4096.0f)));
}

FontMetrics FontLibrary::Metrics(const std::string& font, float size) {
    const int base = BaseSize(size);
    // A size of 0.5 is measured at 1 and halved; zero, negative and NaN sizes measure as 0.
    const float scale = size > 0 ? size / static_cast<float>(base) : 0.0f;
    const FontMetrics& m = FaceFor(Resolve(font), base).Metrics;
    return {m.Ascent * scale, m.Descent * scale, m.LineHeight * scale};
}

float FontLibrary::Advance(const std::string& font, float size, char32_t code) {
    const int base = BaseSize(size);
    const std::string& used = Resolve(font);
    Face& face = FaceFor(used, base);
    auto found = face.Advances.find(code);
    // The unscaled advance is cached, so sizes 36 and 36.4 share one entry and differ only in the
    // scaling below.
    if (found == face.Advances.end()) found = face.Advances.emplace(code, Source().Advance(used, base, code)).first;
    return size > 0 ? found->second * size / static_cast<float>(base) : 0.0f;
}

float FontLibrary::Kerning(const std::string& font, float size, char32_t left, char32_t right) {
    const int base = BaseSize(size);
    if (!(size > 0)) return 0;
    // Kerning is not cached: each call with a positive size asks the source.
    return Source().Kerning(Resolve(font), base, left, right) * size / static_cast<float>(base);
}

} // namespace Engine
