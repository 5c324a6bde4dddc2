/*
 * Turns a script anchor into one screen point in two stages: find the object by path or Id, then
 * find a point on it. Resolve runs both and insists on exactly one match. ReachObject then picks
 * the method: the rectangle's centre for UI, the projected position for a plain centre, or else a
 * search over box colliders in ReachCollider. A failure at any stage comes back as a Result
 * without a point but with a reason.
 */
#include "platform/ui/ScriptAnchors.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine::ScriptAnchors {
namespace {
using Result = ScriptedInput::AnchorResult;

Result Refuse(std::string why) {
    return Result{std::nullopt, std::move(why)};
}

// Empty parts are kept: "A//B" gives "A", "" and "B", and a trailing slash gives a last empty
// part. The views point into path, whose characters must outlive them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// Compares the siblings in level with parts[index] and goes down one level for each part matched,
// adding to out at the last part.
void Match(const std::vector<Transform*>& level, const std::vector<std::string_view>& parts, std::size_t index,
           std::vector<GameObject*>& out) {
    if (index >= parts.size()) return;
    if (parts[index] == "**") {
        Match(level, parts, index + 1, out);
        for (Transform* node : level)
            Match(node->Children(), parts, index, out);
        return;
    }
    for (Transform* node : level) {
        if (node->gameObject()->Name() != parts[index]) continue;
        if (index + 1 == parts.size()) {
            // With more than one "**" the same object can be reached by several routes. Listed
            // twice, it would make Resolve refuse a path that names a single object.
            if (std::find(out.begin(), out.end(), node->gameObject()) == out.end()) out.push_back(node->gameObject());
        } else {
            Match(node->Children(), parts, index + 1, out);
        }
    }
}

std::vector<GameObject*> FindById(const Scene& scene, std::string_view id) {
    std::vector<GameObject*> found;
    scene.WalkObjects(true, [&](GameObject* object) {
        for (const auto& component : object->Components()) {
            std::vector<FieldSlot> slots;
            CollectFields(*component, slots);
            // The kind is tested before the cast, since Value may be read as a string only when
            // the field is one.
            const bool match = std::any_of(slots.begin(), slots.end(), [&](const FieldSlot& slot) {
                return slot.Name == "Id" && slot.Type->Kind == FieldKind::String &&
                       *static_cast<const std::string*>(slot.Value) == id;
            });
            if (match) {
                found.push_back(object);
                // One matching component is enough; going on could list the object twice and make
                // its Id look ambiguous.
                break;
            }
        }
        return true;
    });
    return found;
}

// Names at most five objects: seven matches give the count 7, five paths and then ", ...".
std::string Several(const std::vector<GameObject*>& objects) {
    std::string names;
    for (std::size_t i = 0; i < objects.size() && i < 5; ++i)
        names += (i ? ", " : "") + PathOf(*objects[i]);
    if (objects.size() > 5) names += ", ...";
    return "matches " + std::to_string(objects.size()) + " objects: " + names;
}

// The far edges are excluded: on a screen 1920 wide, x 1919.5 is inside and 1920 is not.
bool OnScreen(Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Camera::ScreenWidth()) &&
           point.y < static_cast<float>(Camera::ScreenHeight());
}

bool CoveredByUi(const Scene& scene, Vector2 point) {
    const UiSystem* ui = scene.FindService<UiSystem>();
    // In a scene without a UiSystem nothing counts as covered.
    return ui && ui->Raycast(point) != nullptr;
}

// Candidate points of a collider's projection, its projected middle first and then a grid by distance to it, so
// the point found sits as near the middle of what shows of the collider as the grid allows.
Result ReachCollider(Scene& scene, const Camera& camera, BoxCollider& collider) {
    const Transform& transform = *collider.transform();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool inFront = false;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose the signs: corner 5 (binary 101) is +x, -y, +z.
        const Vector3 local = collider.Center + Vector3((corner & 1 ? 0.5f : -0.5f) * collider.Size.x,
                                                        (corner & 2 ? 0.5f : -0.5f) * collider.Size.y,
                                                        (corner & 4 ? 0.5f : -0.5f) * collider.Size.z);
        const Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(local));
        // Corners that are not in front of the camera are left out of the bounds, so a box that
        // reaches behind it is bounded by its front corners alone.
        if (screen.z <= 0) continue;
        inFront = true;
        minX = std::min(minX, screen.x);
        minY = std::min(minY, screen.y);
        maxX = std::max(maxX, screen.x);
        maxY = std::max(maxY, screen.y);
    }
    if (!inFront) return Refuse("off screen: behind the camera");
    // Clamping to the last pixel keeps the grid on screen. It also exposes a box wholly outside:
    // one that ends at x -30 gets minX 0 and maxX -30, and is refused below.
    minX = std::max(minX, 0.0f);
    minY = std::max(minY, 0.0f);
    maxX = std::min(maxX, static_cast<float>(Camera::ScreenWidth()) - 1);
    maxY = std::min(maxY, static_cast<float>(Camera::ScreenHeight()) - 1);
    if (minX > maxX || minY > maxY) return Refuse("off screen");

    const Vector3 middle3 = camera.WorldToScreenPoint(transform.TransformPoint(collider.Center));
    const Vector2 middle(middle3.x, middle3.y);
    std::vector<Vector2> candidates{middle};
    constexpr int Grid = 16;
    // 17 by 17 points, both edges included; i = 8 lies halfway across.
    for (int i = 0; i <= Grid; ++i)
        for (int j = 0; j <= Grid; ++j)
            candidates.emplace_back(minX + (maxX - minX) * static_cast<float>(i) / Grid,
                                    minY + (maxY - minY) * static_cast<float>(j) / Grid);
    // Sorting starts after the projected middle, which stays first. The stable sort keeps points
    // at equal distance in grid order.
    std::stable_sort(candidates.begin() + 1, candidates.end(),
                     [&](Vector2 a, Vector2 b) { return (a - middle).SqrMagnitude() < (b - middle).SqrMagnitude(); });
    bool hitButCovered = false;
    for (Vector2 point : candidates) {
        // This matters for the middle, which was not clamped and may lie off screen.
        if (!OnScreen(point)) continue;
        RaycastHit hit;
        const Ray ray = camera.ScreenPointToRay(Vector3(point.x, point.y, 0));
        if (!Physics::Raycast(scene, ray, Physics::Infinity, Physics::AllLayers, hit) ||
            hit.Collider.Get() != &collider)
            continue;
        if (CoveredByUi(scene, point)) {
            // One such point settles the reason for a refusal: the UI is blamed even if other
            // colliders hid the remaining points.
            hitButCovered = true;
            continue;
        }
        return Result{point, {}};
    }
    return Refuse(hitButCovered ? "covered by the UI" : "hidden behind other colliders");
}

Result ReachObject(Scene& scene, GameObject& object, bool plainCentre) {
    // The UI case comes before the activity and camera checks, so neither can refuse a UI element.
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // A UI element is aimed at shown or not, so that a script can press where a hidden button was.
        const Vector2 centre = rect->ScreenRect().Center();
        if (!OnScreen(centre)) return Refuse("off screen");
        return Result{centre, {}};
    }
    if (!object.ActiveInHierarchy()) return Refuse("inactive");
    Camera* camera = Camera::Main();
    if (!camera) return Refuse("no main camera");
    // No ray is cast and no collider is needed here, so the point may lie behind something else.
    if (plainCentre) {
        const Vector3 screen = camera->WorldToScreenPoint(object.transform()->Position());
        const Vector2 point(screen.x, screen.y);
        if (screen.z <= 0 || !OnScreen(point)) return Refuse("off screen");
        return Result{point, {}};
    }
    std::vector<BoxCollider*> colliders;
    for (BoxCollider* own : object.GetComponents<BoxCollider>())
        if (own->IsActiveAndEnabled()) colliders.push_back(own);
    // Colliders further down count only when the object has no enabled one of its own.
    if (colliders.empty())
        for (BoxCollider* below : object.GetComponentsInChildren<BoxCollider>())
            if (below->IsActiveAndEnabled()) colliders.push_back(below);
    if (colliders.empty()) return Refuse("no enabled collider on it or below it");
    Result last;
    for (BoxCollider* collider : colliders) {
        last = ReachCollider(scene, *camera, *collider);
        if (last.Point) return last;
    }
    // When every collider fails, the reason given is that of the last one tried.
    return last;
}
} // namespace

// Siblings may share a name, so the path need not be unique and FindByPath can return several
// objects for it.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (Transform* parent = object.transform()->Parent(); parent; parent = parent->Parent())
        path = parent->gameObject()->Name() + "/" + path;
    return path;
}

std::vector<GameObject*> FindByPath(const Scene& scene, std::string_view path) {
    std::vector<GameObject*> found;
    Match(scene.RootTransforms(), Segments(path), 0, found);
    return found;
}

ScriptedInput::AnchorResult Resolve(Scene& scene, const ScriptedInput::Anchor& anchor) {
    ScopedCurrentScene current(scene);
    const bool byId = anchor.Aim == ScriptedInput::Anchor::Kind::Id;
    std::vector<GameObject*> found = byId ? FindById(scene, anchor.Target) : FindByPath(scene, anchor.Target);
    if (found.empty()) return Refuse(byId ? "no object has this Id" : "no such object");
    // Several matches are refused with their paths instead of taking the first, so a script cannot
    // press the wrong one unnoticed.
    if (found.size() > 1) return Refuse(Several(found));
    return ReachObject(scene, *found.front(), anchor.Aim == ScriptedInput::Anchor::Kind::Centre);
}

ScriptedInput::AnchorResolver For(Scene& scene) {
    // The search runs anew on each call, so an anchor follows an object that moves or is replaced.
    return [&scene](const ScriptedInput::Anchor& anchor) { return Resolve(scene, anchor); };
}

} // namespace Engine::ScriptAnchors
