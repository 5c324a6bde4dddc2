#pragma once
#include "platform/math/Vector2.h"
#include "platform/text/TextLayout.h"

#include <string>
#include <vector>

namespace Engine {

/// One glyph's quad: corners in the target frame (y up) and its picture in a page of the shared glyph atlas.
struct GlyphQuad {
    float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
    int Page = 0;
};

/// Turns laid-out text into textured quads from the shared glyph atlas (packing the glyphs it needs).
class TextMesh {
public:
    /// The quads of layout, set in font at size (the style's), in a frame where one text unit is scale target
    /// units and the box's top-left corner lies at topLeft (y up). Glyphs are drawn at the nearest whole pixel
    /// size of size * scale; with snap, pens and baselines land on whole target units so glyphs stay crisp.
    static std::vector<GlyphQuad> Build(const TextLayoutResult& layout, const std::string& font, float size,
                                        Vector2 topLeft, float scale, bool snap = true);
    /// The same into out, which is emptied first and keeps its capacity.
    static void Build(const TextLayoutResult& layout, const std::string& font, float size, Vector2 topLeft, float scale,
                      std::vector<GlyphQuad>& out, bool snap = true);
};

} // namespace Engine
