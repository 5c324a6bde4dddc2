/*
 * Works out where UI elements lie by carrying a placement from the canvas down the hierarchy.
 * PlacementOf gathers the objects up to the nearest canvas, then applies PlaceIn from the topmost
 * down, so that the result for a parent becomes the input for its child. Nothing is cached: a call
 * sees the anchors, sizes and scales as they are at that moment.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace Engine {

Rect RectPlacement::ScreenRect() const {
    // With Origin.x 100, Factor.x -2, Local.X -10 and Width 20, x0 is 120 and x1 is 80, which
    // gives X 80 and Width 40.
    const float x0 = Origin.x + Factor.x * Local.X, x1 = Origin.x + Factor.x * (Local.X + Local.Width);
    const float y0 = Origin.y + Factor.y * Local.Y, y1 = Origin.y + Factor.y * (Local.Y + Local.Height);
    // A negative scale mirrors the element; the rectangle itself stays the same area.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

void RectTransform::Stretch() {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    SizeDelta = {0, 0};
    AnchoredPosition = {0, 0};
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 size, Vector2 anchoredPosition) {
    AnchorMin = AnchorMax = Pivot = anchorAndPivot;
    SizeDelta = size;
    AnchoredPosition = anchoredPosition;
}

// For example, a parent with X -100 and Width 200, anchors 0 and 1, SizeDelta.x -20 and a centred
// pivot give anchors at -100 and 100, a width of 180, the pivot at 0 and Local.X -90.
RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const Rect& p = parent.Local;
    const Vector2 anchorMin{p.X + AnchorMin.x * p.Width, p.Y + AnchorMin.y * p.Height};
    const Vector2 anchorMax{p.X + AnchorMax.x * p.Width, p.Y + AnchorMax.y * p.Height};
    const Vector2 size{anchorMax.x - anchorMin.x + SizeDelta.x, anchorMax.y - anchorMin.y + SizeDelta.y};
    const Vector2 pivotInParent{anchorMin.x + (anchorMax.x - anchorMin.x) * Pivot.x + AnchoredPosition.x,
                                anchorMin.y + (anchorMax.y - anchorMin.y) * Pivot.y + AnchoredPosition.y};
    const Vector3 scale = transform()->LocalScale();
    RectPlacement placed;
    // The pivot is mapped with the parent's factor alone. The element's own scale enters Factor
    // below, so scaling it leaves the pivot where it is.
    placed.Origin = {parent.Origin.x + parent.Factor.x * pivotInParent.x,
                     parent.Origin.y + parent.Factor.y * pivotInParent.y};
    placed.Factor = {parent.Factor.x * scale.x, parent.Factor.y * scale.y};
    placed.Local = {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
    return placed;
}

RectPlacement RectTransform::PlacementOf(const GameObject& object) {
    // The chain up to the nearest canvas, placed from the top down.
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* at = object.transform(); at; at = at->Parent()) {
        const GameObject* owner = at->gameObject();
        // The canvas's own object stays out of the chain, since RootPlacement already stands for
        // it.
        if (const auto* found = owner->GetComponent<Canvas>()) {
            canvas = found;
            break;
        }
        chain.push_back(owner);
    }
    RectPlacement placement;
    if (canvas) {
        placement = canvas->RootPlacement();
    } else {
        placement.Local = {0, 0, static_cast<float>(Camera::ScreenWidth()), static_cast<float>(Camera::ScreenHeight())};
    }
    // An object without a RectTransform passes the placement on unchanged, so its local scale has
    // no effect either.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const auto* rect = (*it)->GetComponent<RectTransform>()) placement = rect->PlaceIn(placement);
    return placement;
}

RectPlacement RectTransform::Placement() const {
    return PlacementOf(*gameObject());
}

void RectTransform::Reflect(FieldVisitor& visitor) {
    visitor.Field("AnchorMin", AnchorMin);
    visitor.Field("AnchorMax", AnchorMax);
    visitor.Field("Pivot", Pivot);
    visitor.Field("AnchoredPosition", AnchoredPosition);
    visitor.Field("SizeDelta", SizeDelta);
}

} // namespace Engine

ENGINE_REGISTER(Engine::RectTransform)
