/*
 * Place does the work behind both Take overloads: it reuses a waiting copy or makes a new one, and
 * Return takes copies back. Two tables carry the state: _issued holds a record per copy under the
 * copy's own id, while _parked holds stacks of waiting copies under the template's id. A copy's
 * Parked mark and its place in a stack must change together. An end-of-frame hook drops entries
 * whose objects are gone.
 */
#include "platform/events/ObjectPool.h"

#include "platform/base/Log.h"
#include "platform/scene/Instantiate.h"

#include <cassert>

namespace Engine {

namespace {
// Returned objects that came from no template are filed under this id, which no object has.
constexpr int ForeignTemplate = -1;
} // namespace

ObjectPool::ObjectPool(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(Phase::EndOfFrame, [this] { ForgetDestroyed(); });
}

ObjectPool::~ObjectPool() {
    // The hook's lambda holds this, so it must not outlive the pool.
    _scene.RemoveHook(_hook);
}

void ObjectPool::ForgetDestroyed() {
    // The sweep walks both tables, so it is skipped unless the freed count has moved since the
    // last one.
    if (_scene.FreedCount() == _freedSeen) return;
    _freedSeen = _scene.FreedCount();
    std::erase_if(_issued, [](const auto& entry) { return !entry.second.Copy; });
    for (auto& [id, waiting] : _parked)
        std::erase_if(waiting, [](const Ref<GameObject>& copy) { return !copy; });
    std::erase_if(_parked, [](const auto& entry) { return entry.second.empty(); });
}

ObjectPool& ObjectPool::Current() {
    Scene* scene = Scene::Current();
    assert(scene && "ObjectPool::Current needs a current scene");
    return scene->Service<ObjectPool>();
}

GameObject* ObjectPool::Root() {
    if (!_root) _root = _scene.CreateGameObject("ObjectPool");
    return _root.Get();
}

GameObject* ObjectPool::Take(const GameObject* original) {
    return Place(original, std::nullopt, std::nullopt);
}

GameObject* ObjectPool::Take(const GameObject* original, Vector3 position, Quaternion rotation) {
    return Place(original, position, rotation);
}

GameObject* ObjectPool::Place(const GameObject* original, std::optional<Vector3> position,
                              std::optional<Quaternion> rotation) {
    if (!IsAlive(original)) {
        Log::Error("ObjectPool: cannot take a copy of a missing template");
        return nullptr;
    }
    const int templateId = original->GetInstanceID();
    // Without a given position the template's local one is used at the scene root: a template at
    // local x 1 under a parent at x 10 yields a copy at x 1, not 11.
    const Vector3 wantedPosition = position.value_or(original->transform()->LocalPosition());
    const Quaternion wantedRotation = rotation.value_or(original->transform()->LocalRotation());

    auto parked = _parked.find(templateId);
    if (parked != _parked.end()) {
        auto& waiting = parked->second;
        while (!waiting.empty()) {
            GameObject* copy = waiting.back().Get();
            waiting.pop_back();
            // Dead or doomed copies are dropped for good and the search goes on: with A parked,
            // then B, and B since destroyed, B is popped and A is handed out.
            if (!copy || copy->DestroyQueued()) continue;
            copy->transform()->SetParent(nullptr, Placement::KeepWorld);
            copy->transform()->SetPositionAndRotation(wantedPosition, wantedRotation);
            // The record is already there, because Return fills _parked only after finding or
            // adding one.
            _issued[copy->GetInstanceID()].Parked = false;
            copy->SetActive(true);
            return copy;
        }
    }

    InstantiateParams params;
    params.Position = wantedPosition;
    params.Rotation = wantedRotation;
    // The copy stays inactive until its record is stored, so code that runs as it wakes can
    // already find it through InfoOf.
    params.Activate = false;
    params.Target = &_scene;
    GameObject* copy = Instantiate(original, params);
    if (!copy) return nullptr;
    _issued[copy->GetInstanceID()] =
        Issued{templateId, false, Ref<GameObject>(const_cast<GameObject*>(original)), Ref<GameObject>(copy)};
    // A copy of an inactive template is inactive itself; the pool always hands out an active object.
    _scene.Activate(copy);
    if (!copy->ActiveSelf()) copy->SetActive(true);
    return copy;
}

void ObjectPool::Return(GameObject* object) {
    if (!IsAlive(object)) return;
    auto issued = _issued.find(object->GetInstanceID());
    if (issued == _issued.end()) {
        Log::Warning("ObjectPool: '" + object->Name() + "' was not taken from the pool; it is parked but not reused");
        issued =
            _issued.emplace(object->GetInstanceID(), Issued{ForeignTemplate, false, {}, Ref<GameObject>(object)}).first;
    }
    // Without this check a second Return would push the copy twice, and two later Takes would
    // share one object.
    if (issued->second.Parked) return;
    issued->second.Parked = true;
    // Deactivating first lets the object's components see their disable while still where they played.
    object->SetActive(false);
    object->transform()->SetParent(Root()->transform(), Placement::KeepWorld);
    // Pushed last, so a Take made while the object is being disabled cannot pick it up half
    // parked.
    if (issued->second.TemplateId != ForeignTemplate) _parked[issued->second.TemplateId].push_back(object);
}

std::optional<ObjectPool::CopyInfo> ObjectPool::InfoOf(const GameObject& object) const {
    auto issued = _issued.find(object.GetInstanceID());
    if (issued == _issued.end()) return std::nullopt;
    return CopyInfo{issued->second.Template.Get(), issued->second.Parked};
}

size_t ObjectPool::ParkedCount(const GameObject* original) const {
    if (!original) return 0;
    auto parked = _parked.find(original->GetInstanceID());
    if (parked == _parked.end()) return 0;
    size_t count = 0;
    // Copies destroyed this frame stay listed until the end-of-frame sweep, so the vector's size
    // could count too many.
    for (const auto& copy : parked->second)
        if (copy) ++count;
    return count;
}

} // namespace Engine
