#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Engine {

class Canvas;

/// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    /// Edges included.
    bool Contains(Vector2 point) const {
        return point.x >= X && point.y >= Y && point.x <= X + Width && point.y <= Y + Height;
    }
};

/// Where a UI element lies: its rectangle in its own units around its pivot, and how those units map to screen
/// pixels (origin at the bottom left): screen = Origin + Factor * local, per axis.
struct RectPlacement {
    Vector2 Origin;
    Vector2 Factor{1, 1};
    Rect Local;

    /// The rectangle in screen pixels.
    Rect ScreenRect() const;
};

/// The 2D layout of a UI element inside its parent's rectangle: anchors (fractions of the parent's rectangle),
/// a pivot (a fraction of its own), a position of the pivot from the anchors and a size beyond the anchors'
/// span, in canvas units. The object's local scale (x, y) scales the element about its pivot, children
/// included; rotation is not used by UI. An object under a canvas without a RectTransform covers its parent.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform, "Engine.RectTransform")
public:
    RectTransform() = default;

    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchor point between AnchorMin and AnchorMax, canvas units.
    Vector2 AnchoredPosition;
    /// The size beyond the anchors' span (the whole size when both anchors meet), canvas units.
    Vector2 SizeDelta{100, 100};

    /// Fills the parent: anchors at its corners, no extra size, no offset.
    void Stretch();
    /// Anchors and pivot on one point of the parent (0..1 each), at this size and offset.
    void Place(Vector2 anchorAndPivot, Vector2 size, Vector2 anchoredPosition = {});

    /// The element's placement inside a parent's.
    RectPlacement PlaceIn(const RectPlacement& parent) const;
    /// This element's placement now, worked out from its canvas down (the screen, unscaled, when there is none).
    RectPlacement Placement() const;
    /// The size in canvas units.
    Vector2 Size() const { return {Placement().Local.Width, Placement().Local.Height}; }
    /// The rectangle in screen pixels.
    Rect ScreenRect() const { return Placement().ScreenRect(); }

    /// The placement of any object under a canvas, RectTransform or not.
    static RectPlacement PlacementOf(const GameObject& object);

    void Reflect(FieldVisitor& visitor) override;
};

} // namespace Engine
