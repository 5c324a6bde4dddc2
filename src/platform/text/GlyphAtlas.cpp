/*
 * Packs glyph pictures into square pages and remembers where each one went. Glyph looks up font,
 * size and code point; on a miss it rasterizes, has Place reserve a spot on the last page, and
 * copies the coverage in. Place drops the page's snapshot, and Page makes a new copy when next
 * asked, so a snapshot already handed out keeps its pixels.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/text/FontLibrary.h"

#include <algorithm>

namespace Engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    _pages.clear();
    // Page numbers start at 0 again after this, so an old index could name a different page; the
    // new generation tells holders to look their glyphs up again.
    ++_generation;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    // One pixel of clear border around every glyph keeps linear filtering from bleeding a neighbour in.
    const int w = width + 1, h = height + 1;
    // The extra 1 is the border at the page's left and top, where the cursor starts. The largest
    // picture is thus 1022 pixels a side, and a fresh page can take whatever passes here.
    if (w + 1 > PageSize || h + 1 > PageSize) return false;
    // Not a pure test: when the shelf has no room to the right, the cursor moves to the start of
    // the next shelf, below the tallest glyph of this one.
    auto fits = [&](PageState& state) {
        if (state.CursorX + w > PageSize) {
            state.CursorX = 1;
            state.CursorY += state.ShelfHeight;
            state.ShelfHeight = 0;
        }
        return state.CursorY + h <= PageSize;
    };
    if (_pages.empty() || !fits(_pages.back())) {
        PageState fresh;
        fresh.Pixels = PixelImage(PageSize, PageSize);
        // White goes in even where no glyph lies, so filtering at a glyph's edge blends only alpha
        // and never darkens the colour.
        for (size_t i = 0; i < fresh.Pixels.Pixels.size(); i += 4)
            fresh.Pixels.Pixels[i] = fresh.Pixels.Pixels[i + 1] = fresh.Pixels.Pixels[i + 2] = 255;
        _pages.push_back(std::move(fresh));
    }
    PageState& state = _pages.back();
    page = static_cast<int>(_pages.size()) - 1;
    x = state.CursorX;
    y = state.CursorY;
    state.CursorX += w;
    state.ShelfHeight = std::max(state.ShelfHeight, h);
    state.Snapshot.reset();
    return true;
}

const AtlasGlyph& GlyphAtlas::Glyph(const std::string& font, int pixelSize, char32_t code) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto key = std::make_tuple(font, pixelSize, code);
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;

    AtlasGlyph glyph;
    auto image = FontLibrary::Source().Rasterize(font, pixelSize, code);
    int page = 0, x = 0, y = 0;
    // Place comes last, so room is taken only for a picture that can be copied whole.
    if (image && image->Width > 0 && image->Height > 0 &&
        image->Coverage.size() >= static_cast<size_t>(image->Width * image->Height) &&
        Place(image->Width, image->Height, page, x, y)) {
        PixelImage& pixels = _pages[static_cast<size_t>(page)].Pixels;
        for (int row = 0; row < image->Height; ++row)
            for (int column = 0; column < image->Width; ++column)
                pixels.Pixels[static_cast<size_t>(((y + row) * PageSize + x + column) * 4 + 3)] =
                    image->Coverage[static_cast<size_t>(row * image->Width + column)];
        const auto size = static_cast<float>(PageSize);
        glyph.Visible = true;
        glyph.Page = page;
        glyph.U0 = static_cast<float>(x) / size;
        glyph.U1 = static_cast<float>(x + image->Width) / size;
        // Page rows run top down while v runs up.
        glyph.V1 = 1.0f - static_cast<float>(y) / size;
        glyph.V0 = 1.0f - static_cast<float>(y + image->Height) / size;
        glyph.Width = image->Width;
        glyph.Height = image->Height;
        glyph.Left = image->Left;
        glyph.Top = image->Top;
    }
    // Failures are stored as invisible entries too, so the source is not asked for them again. Map
    // nodes stay put, which keeps the returned reference valid until Clear.
    return _glyphs.emplace(std::move(key), glyph).first->second;
}

std::shared_ptr<const PixelImage> GlyphAtlas::Page(int index) {
    if (index < 0 || index >= PageCount()) return nullptr;
    PageState& state = _pages[static_cast<size_t>(index)];
    if (!state.Snapshot) state.Snapshot = std::make_shared<const PixelImage>(state.Pixels);
    return state.Snapshot;
}

} // namespace Engine
