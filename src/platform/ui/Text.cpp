/*
 * Lays text out in its element's rectangle and turns the glyphs into overlay quads. Draw keeps the
 * quads in _drawn beside the inputs they came from and rebuilds them when one of those differs;
 * Layout and PreferredSize work afresh and leave that store alone. Items leave Draw without an
 * image: their glyph page is noted in the context, and UiSystem fills it in after all graphics
 * have drawn.
 */
#include "platform/ui/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextMesh.h"

#include <cmath>

namespace Engine {

TextLayoutResult Text::Layout() const {
    const RectPlacement placement = RectTransform::PlacementOf(*gameObject());
    return TextLayout::Layout(_text, Style, placement.Local.Width, placement.Local.Height);
}

Vector2 Text::PreferredSize() const {
    const RectPlacement placement = RectTransform::PlacementOf(*gameObject());
    return TextLayout::Measure(_text, Style, placement.Local.Width);
}

void Text::Draw(const RectPlacement& placement, UiDrawContext& context) {
    if (_text.empty() || Tint.a <= 0) return;
    // Texts take the vertical scale for their size; a squashed element does not squash its letters.
    const float scale = std::abs(placement.Factor.y);
    // Screen y grows upward, so the top is Local.Y plus Height: Origin.y 100, Factor.y 2, Local.Y
    // -10 and Height 20 give 120.
    const Vector2 topLeft{placement.Origin.x + placement.Factor.x * placement.Local.X,
                          placement.Origin.y + placement.Factor.y * (placement.Local.Y + placement.Local.Height)};
    // Read before the build, so if building changes the generation, the stored value is out of
    // date and the next draw builds again.
    const uint64_t generation = GlyphAtlas::Shared().Generation();
    // Tint is not compared because it is set on the items below; a fading text keeps its quads.
    if (!_drawn.Valid || _drawn.Text != _text || !(_drawn.Style == Style) || _drawn.Width != placement.Local.Width ||
        _drawn.Height != placement.Local.Height || _drawn.Scale != scale || _drawn.TopLeft != topLeft ||
        _drawn.AtlasGeneration != generation) {
        TextLayout::Layout(_text, Style, placement.Local.Width, placement.Local.Height, _drawn.Layout);
        TextMesh::Build(_drawn.Layout, Style.Font, Style.Size, topLeft, scale, _drawn.Quads);
        _drawn.Valid = true;
        _drawn.Text = _text;
        _drawn.Style = Style;
        _drawn.Width = placement.Local.Width;
        _drawn.Height = placement.Local.Height;
        _drawn.Scale = scale;
        _drawn.TopLeft = topLeft;
        _drawn.AtlasGeneration = generation;
    }
    for (const GlyphQuad& quad : _drawn.Quads) {
        OverlayItem item;
        item.What = OverlayItem::Kind::Quad;
        item.X = quad.X0;
        item.Y = quad.Y0;
        item.Width = quad.X1 - quad.X0;
        item.Height = quad.Y1 - quad.Y0;
        item.Tint = Tint;
        item.U0 = quad.U0;
        item.V0 = quad.V0;
        item.U1 = quad.U1;
        item.V1 = quad.V1;
        // The size before the push is the index this item will have, so the note must come first.
        context.GlyphPages.emplace_back(context.Items.size(), quad.Page);
        context.Items.push_back(std::move(item));
    }
}

void Text::Reflect(FieldVisitor& visitor) {
    Graphic::Reflect(visitor);
    // Loading writes _text directly, without SetText; Draw still notices because it compares the
    // text itself.
    visitor.Field("Text", _text);
    visitor.Field("Style", Style);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Text)
