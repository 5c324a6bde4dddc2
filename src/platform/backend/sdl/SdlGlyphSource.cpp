/*
 * Measures and rasterizes glyphs with SDL_ttf. Metrics, Advance, Kerning and Rasterize each fetch
 * their font through FontFor, which opens files on demand and caches the handles by name and pixel
 * size. A font that cannot be had gives zero or nullopt instead of an error. InstallSdlGlyphSource
 * creates the source and hands it to FontLibrary, which then shares its ownership.
 */
#include "platform/backend/sdl/SdlGlyphSource.h"

#include "platform/base/Log.h"
#include "platform/text/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {
// Every size of every font stays open; UI texts use a handful, and a window resize adds a few more.
constexpr size_t MaxOpenFonts = 96;
} // namespace

std::shared_ptr<SdlGlyphSource> SdlGlyphSource::Create(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return nullptr;
    }
    return std::shared_ptr<SdlGlyphSource>(new SdlGlyphSource());
}

SdlGlyphSource::~SdlGlyphSource() {
    for (auto& [key, font] : _fonts)
        TTF_CloseFont(font);
}

// Looks in the cache first, then opens the file. The returned handle belongs to the cache and may
// be closed by a later call that needs room, so callers use it at once and don't keep it.
TTF_Font* SdlGlyphSource::FontFor(const std::string& font, int pixelSize) {
    auto key = std::make_pair(font, pixelSize);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) return found->second;
    // Failures are remembered by name alone: once a font fails at one size, other sizes not yet
    // open are refused too, without touching the disk again.
    if (!FontLibrary::IsValidFontName(font) || _missing.count(font)) return nullptr;
    if (_fonts.size() >= MaxOpenFonts) {
        // The entry dropped is the first in map order, that is the lowest name and then the
        // smallest size, not the least recently used. It is reopened if asked for again.
        TTF_CloseFont(_fonts.begin()->second);
        _fonts.erase(_fonts.begin());
    }
    const auto file = FontLibrary::FontDirectory() / (font + ".ttf");
    TTF_Font* opened = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!opened) {
        _missing.insert(font);
        Log::Warning("The font " + font + " cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    _fonts.emplace(std::move(key), opened);
    return opened;
}

std::optional<FontMetrics> SdlGlyphSource::Metrics(const std::string& font, int pixelSize) {
    TTF_Font* ttf = FontFor(font, pixelSize);
    if (!ttf) return std::nullopt;
    // SDL_ttf reports the descent as a negative distance below the baseline; it is stored
    // positive, so -5 becomes 5.
    return FontMetrics{static_cast<float>(TTF_FontAscent(ttf)), static_cast<float>(-TTF_FontDescent(ttf)),
                       static_cast<float>(TTF_FontLineSkip(ttf))};
}

float SdlGlyphSource::Advance(const std::string& font, int pixelSize, char32_t code) {
    TTF_Font* ttf = FontFor(font, pixelSize);
    // Line breaks take no width, even if the font has a glyph for them.
    if (!ttf || code == U'\n' || code == U'\r') return 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

float SdlGlyphSource::Kerning(const std::string& font, int pixelSize, char32_t left, char32_t right) {
    TTF_Font* ttf = FontFor(font, pixelSize);
    if (!ttf) return 0;
    const int kerning = TTF_GetFontKerningSizeGlyphs32(ttf, static_cast<Uint32>(left), static_cast<Uint32>(right));
    return static_cast<float>(kerning);
}

std::optional<GlyphImage> SdlGlyphSource::Rasterize(const std::string& font, int pixelSize, char32_t code) {
    TTF_Font* ttf = FontFor(font, pixelSize);
    if (!ttf || code == U' ' || code == U'\t' || code == U'\n') return std::nullopt;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return std::nullopt;
    // Drawn in white because only the alpha channel is used afterwards, as the coverage.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    // RGBA32 fixes the byte order in memory on any platform, which is why alpha can be read at
    // offset 3 of each pixel below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return std::nullopt;

    // The surface is one line tall with its top row on the ascent; only the covered part is kept.
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // The box starts inside out, so the first covered pixel sets all four edges. If no pixel is
    // covered, right stays below left and the result is nullopt.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (pixels[y * rgba->pitch + x * 4 + 3]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    std::optional<GlyphImage> image;
    if (right >= left && bottom >= top) {
        image.emplace();
        image->Width = right - left + 1;
        image->Height = bottom - top + 1;
        // A glyph that reaches left of its pen starts the surface there rather than at the pen.
        image->Left = left + std::min(minX, 0);
        // Distance from the baseline up to the top of the kept box: with an ascent of 20 and the
        // first covered row at 6, Top is 14.
        image->Top = TTF_FontAscent(ttf) - top;
        // One byte per pixel without padding, while the surface's rows are `pitch` bytes apart;
        // the copy below converts between the two.
        image->Coverage.resize(static_cast<size_t>(image->Width * image->Height));
        for (int y = 0; y < image->Height; ++y)
            for (int x = 0; x < image->Width; ++x)
                image->Coverage[static_cast<size_t>(y * image->Width + x)] =
                    pixels[(top + y) * rgba->pitch + (left + x) * 4 + 3];
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool InstallSdlGlyphSource() {
    // A source that already draws is left in place, so repeated calls don't replace it or lose its
    // cached fonts.
    if (FontLibrary::HasRasterizer()) return true;
    std::string error;
    auto source = SdlGlyphSource::Create(error);
    if (!source) {
        Log::Warning("Texts are measured without fonts and not drawn: " + error);
        return false;
    }
    FontLibrary::SetSource(std::move(source));
    return true;
}

} // namespace Engine
