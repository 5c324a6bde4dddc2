#pragma once
#include "platform/math/Vector2.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Scene.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
struct RectPlacement;

/// The scene's screen-space UI: the enabled canvases, drawn over the scene every frame (canvases by sort
/// order, each in hierarchy order, so later siblings lie on top) and hit-tested for pointers in the reverse
/// order. Made by the first canvas enabled; it makes the scene's EventSystem too. Main thread only.
class UiSystem final : public SceneService {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    /// The root canvases in draw order: ascending sort order, then the order enabled.
    std::vector<Canvas*> Canvases() const;

    /// Appends the UI's overlay items, bottom first (the render system's overlay hook calls this).
    void Draw(std::vector<OverlayItem>& items) const;
    /// Calls visit for every active, enabled graphic in draw order with its placement.
    void WalkGraphics(const std::function<void(Graphic&, const RectPlacement&)>& visit) const;
    /// The raycast targets under a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    /// The topmost raycast target under a screen point, or nullptr.
    Graphic* Raycast(Vector2 screenPoint) const;

private:
    Scene& _scene;
    int _overlayHook = 0;
    std::vector<Canvas*> _canvases;
    /// The draw's glyph quads and their atlas pages, kept so that a frame's draw allocates nothing.
    mutable std::vector<std::pair<size_t, int>> _glyphPages;
};

} // namespace Engine
