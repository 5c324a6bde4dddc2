#pragma once
#include "platform/text/TextLayout.h"
#include "platform/text/TextMesh.h"
#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A UI text: UTF-8 text set in its rectangle with a style (font, size in canvas units, alignment, wrapping)
/// and drawn from the shared glyph atlas in Tint (its alpha fades the text). Texts take no pointer input unless
/// RaycastTarget is set.
class Text final : public Graphic {
    ENGINE_COMPONENT(Text, "Engine.Text")
public:
    Text() { RaycastTarget = false; }

    TextStyle Style;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// The laid-out text in its rectangle's size, canvas units.
    TextLayoutResult Layout() const;
    /// The width and height the text needs, canvas units (wrapped at the rectangle's width when it wraps).
    Vector2 PreferredSize() const;

    void Draw(const RectPlacement& placement, UiDrawContext& context) override;
    void Reflect(FieldVisitor& visitor) override;

private:
    /// The quads of the last draw and everything they were made from: a text that neither changed nor moved
    /// draws them again without laying itself out (and allocating) every frame.
    struct DrawnQuads {
        bool Valid = false;
        std::string Text;
        TextStyle Style;
        float Width = 0, Height = 0, Scale = 0;
        Vector2 TopLeft;
        uint64_t AtlasGeneration = 0;
        TextLayoutResult Layout;
        std::vector<GlyphQuad> Quads;
    };

    std::string _text;
    DrawnQuads _drawn;
};

} // namespace Engine
