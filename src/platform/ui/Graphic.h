#pragma once
#include "platform/math/Color.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace Engine {

/// What a UI element draws into: the frame's overlay items, and the items whose picture is a glyph atlas page,
/// which the UI fills in once every text of the frame has packed its glyphs.
struct UiDrawContext {
    std::vector<OverlayItem>& Items;
    /// (index into Items, atlas page); owned by the UI system, which reuses it every frame.
    std::vector<std::pair<size_t, int>>& GlyphPages;
};

/// Base of the UI elements that draw (images, texts): a colour and whether the element takes pointer input.
/// It draws in its object's rectangle (see RectTransform) when the object is active under a canvas.
class Graphic : public Component {
public:
    /// Multiplies the element's picture; alpha 0 draws nothing (the element still takes input).
    Color Tint = Color::White();
    /// Whether pointers hit this element (and so reach the handlers on it and above it).
    bool RaycastTarget = true;

    float Alpha() const { return Tint.a; }
    void SetAlpha(float alpha) { Tint.a = alpha; }

    /// Adds what the element shows at this placement; the UI system calls it in draw order.
    virtual void Draw(const RectPlacement& placement, UiDrawContext& context) = 0;
    /// Whether a screen point hits the element at this placement (its rectangle, edges included).
    virtual bool Hit(const RectPlacement& placement, Vector2 screenPoint) const;

    void Reflect(FieldVisitor& visitor) override;
};

} // namespace Engine
