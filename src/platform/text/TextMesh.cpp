/*
 * Makes one textured quad for each visible glyph of a layout. The text's size and scale choose a
 * whole raster size, the shared atlas supplies the picture at that size, and the laid-out pen and
 * baseline place it in a frame with y up. Blank glyphs give no quad, so quad indices need not
 * match the layout's glyph indices.
 */
#include "platform/text/TextMesh.h"

#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::vector<GlyphQuad> TextMesh::Build(const TextLayoutResult& layout, const std::string& font, float size,
                                       Vector2 topLeft, float scale, bool snap) {
    std::vector<GlyphQuad> quads;
    Build(layout, font, size, topLeft, scale, quads, snap);
    return quads;
}

void TextMesh::Build(const TextLayoutResult& layout, const std::string& font, float size, Vector2 topLeft, float scale,
                     std::vector<GlyphQuad>& quads, bool snap) {
    quads.clear();
    // The negated tests also turn away NaN.
    if (!(size > 0) || !(scale > 0) || !FontLibrary::HasRasterizer()) return;
    const std::string& used = FontLibrary::Resolve(font);
    const int raster = std::clamp(FontLibrary::BaseSize(size * scale), 1, GlyphAtlas::MaxPixelSize);
    // Pictures come at the raster size; k stretches them to the exact size (only large texts are stretched).
    const float k = size * scale / static_cast<float>(raster);
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    quads.reserve(layout.Glyphs.size());
    for (const LaidGlyph& laid : layout.Glyphs) {
        const AtlasGlyph& glyph = atlas.Glyph(used, raster, laid.Code);
        if (!glyph.Visible) continue;
        float penX = topLeft.x + laid.X * scale;
        // The layout counts down from the box's top, the target frame counts up, hence the minus.
        float baseline = topLeft.y - laid.Baseline * scale;
        // Rounds the pen rather than the quad's edges: where k is 1, the whole-pixel offsets below
        // keep every edge on a whole unit and the picture unstretched.
        if (snap) {
            penX = std::round(penX);
            baseline = std::round(baseline);
        }
        GlyphQuad quad;
        quad.X0 = penX + static_cast<float>(glyph.Left) * k;
        quad.X1 = quad.X0 + static_cast<float>(glyph.Width) * k;
        quad.Y1 = baseline + static_cast<float>(glyph.Top) * k;
        quad.Y0 = quad.Y1 - static_cast<float>(glyph.Height) * k;
        quad.U0 = glyph.U0;
        quad.V0 = glyph.V0;
        quad.U1 = glyph.U1;
        quad.V1 = glyph.V1;
        quad.Page = glyph.Page;
        quads.push_back(quad);
    }
}

} // namespace Engine
