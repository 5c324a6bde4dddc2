#pragma once
#include "platform/base/PixelImage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Engine {

/// Where one glyph's picture lies in the atlas.
struct AtlasGlyph {
    /// False for blank glyphs and for glyphs the source cannot draw; the rest is then meaningless.
    bool Visible = false;
    int Page = 0;
    /// The picture in the page, 0..1 with v up (as overlay items take it).
    float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
    /// Size and placement in pixels of the raster size, as GlyphImage gives them.
    int Width = 0, Height = 0, Left = 0, Top = 0;
};

/// Glyph pictures of every font and raster size, packed row by row into square pages of white with the
/// coverage in alpha. Pages are handed out as immutable snapshots: a page that gained glyphs since its last
/// snapshot gives a new one, so a GPU copy keyed by the snapshot is never stale. Main thread only.
class GlyphAtlas {
public:
    /// Width and height of a page in pixels.
    static constexpr int PageSize = 1024;
    /// Raster sizes are clamped to this many pixels.
    static constexpr int MaxPixelSize = 256;

    /// The atlas every text draws from.
    static GlyphAtlas& Shared();

    /// The glyph at this raster size, drawn by FontLibrary's source and packed on first use.
    const AtlasGlyph& Glyph(const std::string& font, int pixelSize, char32_t code);
    /// The current picture of a page; the same pointer until the page changes.
    std::shared_ptr<const PixelImage> Page(int index);
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Glyphs known so far, blank ones included.
    size_t GlyphCount() const { return _glyphs.size(); }
    /// Forgets every glyph and page.
    void Clear();
    /// Counts the calls to Clear, so that a cache of glyph corners and pages can tell when they are gone.
    uint64_t Generation() const { return _generation; }

private:
    struct PageState {
        PixelImage Pixels;
        std::shared_ptr<const PixelImage> Snapshot;
        int CursorX = 1, CursorY = 1, ShelfHeight = 0;
    };
    bool Place(int width, int height, int& page, int& x, int& y);

    std::map<std::tuple<std::string, int, char32_t>, AtlasGlyph> _glyphs;
    std::vector<PageState> _pages;
    uint64_t _generation = 0;
};

} // namespace Engine
