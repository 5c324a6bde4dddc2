#include "platform/ui/UiSystem.h"

#include "platform/render/RenderSystem.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Engine {

namespace {
void WalkObject(GameObject& object, const RectPlacement& parent, bool isCanvas,
                const std::function<void(Graphic&, const RectPlacement&)>& visit) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) return;
    RectPlacement placement = parent;
    if (!isCanvas)
        if (const auto* rect = object.GetComponent<RectTransform>()) placement = rect->PlaceIn(parent);
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled()) visit(*graphic, placement);
    // Children are copied first: a draw or test never changes the tree, but the list may move while it runs.
    const std::vector<Transform*> children = object.transform()->Children();
    for (Transform* child : children)
        if (IsAlive(child)) WalkObject(*child->gameObject(), placement, false, visit);
}
} // namespace

UiSystem::UiSystem(Scene& scene) : _scene(scene) {
    _overlayHook =
        _scene.Service<RenderSystem>().AddOverlayHook([this](std::vector<OverlayItem>& items) { Draw(items); });
    _scene.Service<EventSystem>();
}

UiSystem::~UiSystem() {
    if (auto* render = _scene.FindService<RenderSystem>()) render->RemoveOverlayHook(_overlayHook);
}

void UiSystem::Add(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) _canvases.push_back(canvas);
}

void UiSystem::Remove(Canvas* canvas) {
    auto found = std::find(_canvases.begin(), _canvases.end(), canvas);
    if (found != _canvases.end()) _canvases.erase(found);
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases)
        if (IsAlive(canvas) && canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    return roots;
}

void UiSystem::WalkGraphics(const std::function<void(Graphic&, const RectPlacement&)>& visit) const {
    for (Canvas* canvas : Canvases())
        WalkObject(*canvas->gameObject(), canvas->RootPlacement(), true, visit);
}

void UiSystem::Draw(std::vector<OverlayItem>& items) const {
    UiDrawContext context{items, {}};
    WalkGraphics([&](Graphic& graphic, const RectPlacement& placement) { graphic.Draw(placement, context); });
    // Every text has packed its glyphs by now, so each page is one snapshot for the whole frame.
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (const auto& [index, page] : context.GlyphPages)
        items[index].Image = atlas.Page(page);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    WalkGraphics([&](Graphic& graphic, const RectPlacement& placement) {
        if (graphic.RaycastTarget && graphic.Hit(placement, screenPoint)) hits.push_back(&graphic);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* UiSystem::Raycast(Vector2 screenPoint) const {
    Graphic* top = nullptr;
    WalkGraphics([&](Graphic& graphic, const RectPlacement& placement) {
        if (graphic.RaycastTarget && graphic.Hit(placement, screenPoint)) top = &graphic;
    });
    return top;
}

} // namespace Engine
