#include "platform/ui/UiSystem.h"

#include "platform/render/RenderSystem.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {
void WalkObject(GameObject& object, const RectPlacement& parent, bool isCanvas,
                const std::function<void(Graphic&, const RectPlacement&)>& visit) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) return;
    RectPlacement placement = parent;
    if (!isCanvas)
        if (const auto* rect = object.GetComponent<RectTransform>()) placement = rect->PlaceIn(parent);
    // The walk runs several times a frame, so it reads the object's own lists instead of copies. A draw or test
    // never changes the tree; should one do so, walking by index still reads only entries that exist.
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->IsAlive()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(components[i].get()); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, placement);
    }
    const std::vector<Transform*>& children = object.transform()->Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (Transform* child = children[i]; IsAlive(child)) WalkObject(*child->gameObject(), placement, false, visit);
}

bool Drawn(Canvas* canvas) {
    return IsAlive(canvas) && canvas->IsActiveAndEnabled() && canvas->IsRoot();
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
        if (Drawn(canvas)) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    return roots;
}

void UiSystem::WalkGraphics(const std::function<void(Graphic&, const RectPlacement&)>& visit) const {
    // The same order as Canvases(), without its sorted copy: each pass walks the canvases of the next sort order
    // up, in the order they were enabled.
    std::optional<int> walked;
    for (;;) {
        std::optional<int> next;
        for (Canvas* canvas : _canvases)
            if (Drawn(canvas) && (!walked || canvas->SortOrder > *walked) && (!next || canvas->SortOrder < *next))
                next = canvas->SortOrder;
        if (!next) return;
        for (size_t i = 0; i < _canvases.size(); ++i)
            if (Canvas* canvas = _canvases[i]; Drawn(canvas) && canvas->SortOrder == *next)
                WalkObject(*canvas->gameObject(), canvas->RootPlacement(), true, visit);
        walked = next;
    }
}

void UiSystem::Draw(std::vector<OverlayItem>& items) const {
    _glyphPages.clear();
    UiDrawContext context{items, _glyphPages};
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
