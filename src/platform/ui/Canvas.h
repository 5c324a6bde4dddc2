#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

/// The root of a screen-space UI: its subtree is drawn over the scene and takes pointer input. Canvas units
/// are reference pixels: the canvas scales with the screen so that ReferenceResolution fits its width, its
/// height, or a blend of both. A canvas below another canvas is only a container of that one.
class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas, "Engine.Canvas")
public:
    Canvas() = default;

    /// The screen size the UI is designed for, in canvas units.
    Vector2 ReferenceResolution{1080, 1920};
    /// 0 scales with the screen's width, 1 with its height, between them a geometric blend.
    float MatchWidthOrHeight = 0;
    /// Canvases are drawn by ascending sort order (then in the order enabled); the higher one takes input first.
    int SortOrder = 0;

    /// Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    /// The canvas's own placement: the whole screen, in canvas units from its bottom-left corner.
    RectPlacement RootPlacement() const;
    /// True when no canvas lies above this one.
    bool IsRoot() const;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
