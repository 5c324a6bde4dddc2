/*
 * Turns the current screen size into the scale and root rectangle of a canvas. RootPlacement
 * divides the screen by ScaleFactor, so both follow a resize at the next call with nothing cached.
 * UiSystem knows the canvas only between OnEnable and OnDisable.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace Engine {

float Canvas::ScaleFactor() const {
    const float width = static_cast<float>(Camera::ScreenWidth()), height = static_cast<float>(Camera::ScreenHeight());
    // Negated comparisons also catch NaN. The fallback of 1 keeps the logarithms defined and
    // RootPlacement's divisor above zero.
    if (!(ReferenceResolution.x > 0) || !(ReferenceResolution.y > 0) || !(width > 0) || !(height > 0)) return 1.0f;
    // Blending the logarithms keeps a half-and-half match fair to both sides of a change of shape.
    const float byWidth = std::log2(width / ReferenceResolution.x);
    const float byHeight = std::log2(height / ReferenceResolution.y);
    // With a 1080x1920 reference, a 2160x1920 screen and a match of 0.5, the logarithms are 1 and
    // 0, so the scale is 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * Mathf::Clamp01(MatchWidthOrHeight));
}

RectPlacement Canvas::RootPlacement() const {
    const float scale = ScaleFactor();
    RectPlacement placement;
    placement.Factor = {scale, scale};
    placement.Local = {0, 0, static_cast<float>(Camera::ScreenWidth()) / scale,
                       static_cast<float>(Camera::ScreenHeight()) / scale};
    return placement;
}

bool Canvas::IsRoot() const {
    for (const Transform* at = transform()->Parent(); at; at = at->Parent())
        if (at->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Reflect(FieldVisitor& visitor) {
    visitor.Field("ReferenceResolution", ReferenceResolution);
    visitor.Field("MatchWidthOrHeight", MatchWidthOrHeight);
    visitor.Field("SortOrder", SortOrder);
}

void Canvas::OnEnable() {
    JoinService<UiSystem>(this);
}
void Canvas::OnDisable() {
    LeaveService<UiSystem>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Canvas)
