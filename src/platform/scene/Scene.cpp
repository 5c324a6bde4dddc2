/*
 * Owns the game objects and drives their components from waking to destruction.
 * ApplyActivationChanges runs Awake once and then OnEnable or OnDisable; an enabled component
 * waits in the start queue for RunStarts, and only then do the walks over _live call it.
 * Destruction marks things dead but parks their memory in two graveyards until FlushDestroyed,
 * which therefore belongs at the end of the frame, outside component callbacks. Callbacks may
 * change the scene while it is being walked, hence the snapshots, Ref handles and blanked slots.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {
namespace {
// Not owning. The first scene constructed while this is null takes the place, and a scene clears
// it on destruction if it still holds it.
Scene* currentScene = nullptr;

// No exception of a component may cross a frame callback: it is logged with the component and the moment.
template <class F> void Guarded(Component* component, const char* moment, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in ") + component->GetType().Name + "." + moment + " on '" +
                   component->Name() + "': " + error.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + component->GetType().Name + "." + moment);
    }
}

// Every object of a subtree, parents before children, collected before any callback can change the tree.
void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->Children())
        CollectSubtree(child->gameObject(), out);
}
} // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {
    if (!currentScene) currentScene = this;
}

Scene::~Scene() {
    _hooks.clear();
    // Entries leave one by one from the back, which fixes the order of release as the reverse of
    // the list.
    while (!_serviceOrder.empty())
        _serviceOrder.pop_back();
    _services.clear();
    // A scene torn down without quitting frees its objects silently: no callback runs from a destructor.
    for (auto& object : _objects) {
        for (auto& component : object->_components)
            component->MarkDead();
        object->_transform.MarkDead();
        object->MarkDead();
    }
    // Memory is released only after the whole scene is marked dead, so a destructor that tests a
    // neighbour's liveness gets the same answer whatever the order of freeing.
    _componentGraveyard.clear();
    _objects.clear();
    if (currentScene == this) currentScene = nullptr;
}

Scene* Scene::Current() {
    return currentScene;
}
void Scene::SetCurrent(Scene* scene) {
    currentScene = scene;
}

GameObject* Scene::NewObject(std::string name, Transform* parent, bool inert) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // Inertness is inherited: an object made under an inert parent is inert even when created
    // through CreateGameObject.
    raw->_inert = inert || (parent && parent->gameObject()->_inert);
    // The index is the size before the push, so the third object gets 2. Free relies on it to find
    // an object without a search.
    _objectIndex.emplace(raw, _objects.size());
    _objects.push_back(std::move(object));
    if (parent && parent->IsAlive()) {
        raw->_transform._parent = parent;
        parent->_children.push_back(&raw->_transform);
    } else {
        _roots.push_back(&raw->_transform);
    }
    // The flag is written directly, without ApplyActivationChanges, because a new object has no
    // components to notify yet.
    raw->_activeInHierarchy = !raw->_inert;
    if (parent) {
        raw->_activeInHierarchy = !raw->_inert && parent->gameObject()->_activeInHierarchy;
    }
    return raw;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, false);
}

GameObject* Scene::CreateInert(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, true);
}

void Scene::Activate(GameObject* root) {
    if (!IsAlive(root)) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The inert mark is cleared on the whole subtree before the active flags are recomputed, so no
    // descendant is still inert when its components are to be woken.
    for (GameObject* object : subtree)
        object->_inert = false;
    std::vector<GameObject*> changed;
    root->UpdateActiveInHierarchy(changed);
    ApplyActivationChanges(changed);
}

void Scene::AddRoot(GameObject* object) {
    _roots.push_back(object->transform());
}

void Scene::RemoveRoot(GameObject* object) {
    auto found = std::find(_roots.begin(), _roots.end(), object->transform());
    if (found != _roots.end()) _roots.erase(found);
}

void Scene::SetRootIndex(GameObject* object, int index) {
    RemoveRoot(object);
    // The range is taken after the removal. With 3 roots, a request for index 5 is clamped to 2,
    // which puts the object last.
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, object->transform());
}

void Scene::ApplyActivationChanges(const std::vector<GameObject*>& changed) {
    // Flags of the whole subtree are already final, so a component's Awake sees its siblings as active
    // and find-by-type finds components that have not woken yet. Liveness and the current flag are
    // tested again before each call, since any callback may change the tree.
    std::vector<Ref<GameObject>> objects(changed.begin(), changed.end());
    for (const auto& handle : objects) {
        GameObject* object = handle.Get();
        if (!object) continue;
        // The component list is copied into handles because a callback may add or remove
        // components and so move the owning vector's elements.
        std::vector<Component*> components;
        for (auto& component : object->_components)
            components.push_back(component.get());
        std::vector<Ref<Component>> handles(components.begin(), components.end());
        for (const auto& componentHandle : handles) {
            Component* component = componentHandle.Get();
            if (!component) continue;
            // If one component's Awake switches the object off, those after it take the other
            // branch, which does nothing for a component whose OnEnable never ran.
            if (object->_activeInHierarchy)
                ActivateComponent(component);
            else
                DeactivateComponent(component);
        }
    }
}

// Awake depends only on the object being active, so a disabled component is woken too; OnEnable
// also needs the component's own enabled flag.
void Scene::ActivateComponent(Component* component) {
    GameObject* object = component->_gameObject;
    if (!component->_woken) Wake(component);
    // Awake may have destroyed the component or deactivated its object, and then OnEnable must not
    // follow.
    if (!component->IsAlive() || !object->_activeInHierarchy) return;
    if (component->_enabled && !component->_enableCalled) CallOnEnable(component);
}

void Scene::DeactivateComponent(Component* component) {
    // _enableCalled pairs the callbacks: OnDisable runs only while an OnEnable is outstanding.
    if (component->_enableCalled) CallOnDisable(component);
}

void Scene::Wake(Component* component) {
    // Both the flag and the _live entry are set before the callback. A nested activation then
    // cannot wake the component twice, and a component that destroys itself in Awake already has a
    // slot that can be blanked.
    component->_woken = true;
    _liveIndex.emplace(component, _live.size());
    _live.push_back(component);
    Guarded(component, "Awake", [&] { component->Awake(); });
}

void Scene::CallOnEnable(Component* component) {
    // Set before the call, so a component that disables itself inside OnEnable still gets its
    // matching OnDisable.
    component->_enableCalled = true;
    Guarded(component, "OnEnable", [&] { component->OnEnable(); });
    // Start is owed once in a lifetime, and _inStartQueue keeps a component that is toggled
    // several times before the next RunStarts from being queued twice.
    if (component->IsAlive() && !component->_started && !component->_inStartQueue) {
        component->_inStartQueue = true;
        _startQueue.emplace_back(component);
    }
}

void Scene::CallOnDisable(Component* component) {
    // Cleared first, so a nested deactivation or destruction inside OnDisable does not call it
    // again.
    component->_enableCalled = false;
    Guarded(component, "OnDisable", [&] { component->OnDisable(); });
}

void Scene::RunStarts() {
    std::vector<Ref<Component>> queue;
    // The queue is swapped out, so components enabled by a Start land in the fresh queue and wait
    // for the next RunStarts instead of growing the list under the loop.
    queue.swap(_startQueue);
    for (const auto& handle : queue) {
        Component* component = handle.Get();
        if (!component) continue;
        component->_inStartQueue = false;
        // A component disabled while waiting is dropped here. As its queue mark is already
        // cleared, its next OnEnable queues it again.
        if (!component->_enableCalled || component->_started) continue;
        // Set before the call, so a Start that throws is logged once and not retried.
        component->_started = true;
        Guarded(component, "Start", [&] { component->Start(); });
    }
}

namespace {
template <class F> void WalkLive(std::vector<Component*>& live, int& depth, F&& call) {
    // While the depth is above zero FlushDestroyed does not compact the list, since moving entries
    // would make this loop skip or repeat components.
    ++depth;
    // The count is fixed at the start. If 10 slots exist and an Update wakes 2 more components,
    // those take slots 10 and 11 and are left for a later walk. Access goes by index because such
    // an append may reallocate the vector.
    const size_t count = live.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = live[i];
        // Enabled-and-active is what a pending OnEnable without its OnDisable means, so the object itself
        // need not be looked at for every component every pass.
        if (!component || !component->WasStarted() || !component->EnableCalled()) continue;
        call(component);
    }
    --depth;
}
} // namespace

void Scene::RunFixedUpdate() {
    WalkLive(_live, _walkDepth, [](Component* c) {
        if (!c->_noFixedUpdate) Guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); });
    });
}

void Scene::RunUpdate() {
    WalkLive(_live, _walkDepth, [](Component* c) {
        if (!c->_noUpdate) Guarded(c, "Update", [&] { c->Update(); });
    });
}

void Scene::RunLateUpdate() {
    WalkLive(_live, _walkDepth, [](Component* c) {
        if (!c->_noLateUpdate) Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    });
}

// Reaches only started and enabled components. Losing focus counts as going to the background,
// hence the negation.
void Scene::NotifyFocus(bool hasFocus) {
    WalkLive(_live, _walkDepth,
             [&](Component* c) { Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); }); });
    NotifyBackground(!hasFocus);
}

// Shares the background listeners with NotifyFocus, and repeats are not filtered: losing focus and
// then pausing tells each listener true twice.
void Scene::NotifyPause(bool paused) {
    WalkLive(_live, _walkDepth,
             [&](Component* c) { Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
    NotifyBackground(paused);
}

void Scene::NotifyBackground(bool background) {
    // Iterates over a copy so that a listener may add or remove listeners. One removed during the
    // round still gets this call.
    auto listeners = _backgroundListeners;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(background);
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in a background listener: ") + error.what());
        }
    }
}

Scene::HookId Scene::AddBackgroundListener(std::function<void(bool)> listener) {
    // Listeners and hooks draw ids from one counter, so an id is never shared between them, but
    // each remove method searches only its own list.
    _backgroundListeners.emplace_back(_nextHook, std::move(listener));
    return _nextHook++;
}

void Scene::RemoveBackgroundListener(HookId id) {
    std::erase_if(_backgroundListeners, [&](const auto& entry) { return entry.first == id; });
}

void Scene::RunHooks(Phase phase) {
    // Hooks may add or remove hooks; the walk goes over a snapshot so it never changes under us. A hook may run
    // a walk of its own, so every depth has its own snapshot (a deque keeps the outer ones in place).
    if (_hookWalkDepth == _hookWalks.size()) _hookWalks.emplace_back();
    // The outer walk uses slot 0 and a RunHooks called from one of its hooks uses slot 1. This
    // reference stays valid when the nested call appends a slot, because a deque does not move its
    // elements on growth at the end.
    std::vector<std::shared_ptr<const Hook>>& hooks = _hookWalks[_hookWalkDepth++];
    for (const auto& hook : _hooks)
        if (hook->When == phase) hooks.push_back(hook);
    for (const auto& hook : hooks) {
        // A hook removed by an earlier one in the same walk is skipped. The snapshot's shared
        // pointer keeps a hook alive even if it removes itself while running.
        if (std::find(_hooks.begin(), _hooks.end(), hook) == _hooks.end()) continue;
        try {
            hook->Run();
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in a scene hook: ") + error.what());
        }
    }
    // Clearing releases the hooks but keeps the vector's capacity for the next walk at this depth.
    hooks.clear();
    --_hookWalkDepth;
}

Scene::HookId Scene::AddHook(Phase phase, std::function<void()> hook, int order) {
    auto entry = std::make_shared<const Hook>(Hook{_nextHook++, phase, order, std::move(hook)});
    // Inserts before the first hook of the same phase with a larger order, otherwise at the end.
    // With orders 0 and 10 present, 5 goes between them and a second 10 goes after the first.
    // Phases may be interleaved in the list, since RunHooks filters by phase.
    auto at = std::find_if(_hooks.begin(), _hooks.end(),
                           [&](const auto& h) { return h->When == phase ? h->Order > order : false; });
    _hooks.insert(at, std::move(entry));
    return _nextHook - 1;
}

void Scene::RemoveHook(HookId id) {
    std::erase_if(_hooks, [&](const auto& h) { return h->Id == id; });
}

// Only queues the object: it stays alive and keeps receiving callbacks until FlushDestroyed. The
// flag makes repeated requests harmless.
void Scene::Destroy(GameObject* object) {
    if (!IsAlive(object) || object->_destroyQueued) return;
    object->_destroyQueued = true;
    _destroyObjects.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!IsAlive(component) || component->_destroyQueued) return;
    // The transform is a member of its object rather than an entry in the component list, so it
    // can only die with the object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed apart from its object: '" + component->Name() + "'");
        return;
    }
    component->_destroyQueued = true;
    _destroyComponents.emplace_back(component);
}

// Runs the callbacks and marks the subtree dead before returning, but the memory still waits for
// FlushDestroyed.
void Scene::DestroyImmediate(GameObject* object) {
    if (!IsAlive(object)) return;
    KillObject(object, true);
}

void Scene::DestroyImmediate(Component* component) {
    if (!IsAlive(component)) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed apart from its object: '" + component->Name() + "'");
        return;
    }
    KillComponent(component, true);
}

void Scene::KillComponent(Component* component, bool runCallbacks) {
    if (runCallbacks) {
        if (component->_enableCalled) CallOnDisable(component);
        // OnDestroy is owed only to a component that was woken, and OnDisable may already have
        // destroyed this one.
        if (component->_woken && component->IsAlive()) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    // A callback may have destroyed the component through a nested call, which has then done all
    // the bookkeeping below.
    if (!component->IsAlive()) return;
    component->MarkDead();
    ++_destructions;
    auto found = _liveIndex.find(component);
    if (found != _liveIndex.end()) {
        // The slot is blanked, not erased, so the positions stored in _liveIndex and the index of
        // a running walk stay right.
        _live[found->second] = nullptr;
        _liveIndex.erase(found);
        ++_liveHoles;
    }
    // The memory waits for the end of the frame: the component may be running one of its own callbacks.
    auto& owned = component->_gameObject->_components;
    auto at = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
    if (at != owned.end()) {
        _componentGraveyard.push_back(std::move(*at));
        owned.erase(at);
    }
}

void Scene::KillObject(GameObject* root, bool runCallbacks) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<GameObject>> handles(subtree.begin(), subtree.end());
    if (runCallbacks) {
        // Each object's components are taken as they stand when its turn comes; those a callback kills are skipped.
        auto forEachComponent = [&](auto&& call) {
            for (const auto& handle : handles) {
                if (!handle) continue;
                std::vector<Ref<Component>> components;
                for (auto& component : handle->_components)
                    components.emplace_back(component.get());
                for (const auto& c : components)
                    if (c) call(c.Get());
            }
        };
        // OnDisable runs through the whole subtree before the first OnDestroy, so no component is
        // destroyed while another one in the subtree still counts as enabled.
        forEachComponent([&](Component* c) {
            if (c->_enableCalled) CallOnDisable(c);
        });
        forEachComponent([&](Component* c) {
            if (c->_woken) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
        });
    }
    // A callback may have destroyed the root itself; the nested call has then already detached it
    // and put it in the graveyard.
    if (!root->IsAlive()) return;
    ++_destructions;
    for (GameObject* object : subtree) {
        for (auto& component : object->_components) {
            if (!component->IsAlive()) continue;
            component->MarkDead();
            auto found = _liveIndex.find(component.get());
            if (found != _liveIndex.end()) {
                _live[found->second] = nullptr;
                _liveIndex.erase(found);
                ++_liveHoles;
            }
        }
        object->_transform.MarkDead();
        object->MarkDead();
        object->_activeInHierarchy = false;
    }
    // Only the root is unlinked. Its descendants stay attached because Free collects the subtree
    // again from the root, which is also why the graveyard holds roots alone.
    Transform* transform = root->transform();
    if (transform->_parent) {
        auto& siblings = transform->_parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), transform));
        transform->_parent = nullptr;
        ++_transformChanges;
    } else {
        RemoveRoot(root);
    }
    _graveyard.push_back(root);
}

void Scene::Free(GameObject* root) {
    std::vector<GameObject*> subtree;
    // Collected in full before anything is freed, since the child lists disappear with their
    // objects.
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        auto found = _objectIndex.find(object);
        if (found == _objectIndex.end()) continue;
        size_t index = found->second;
        _objectIndex.erase(found);
        // The last object moves into the gap: removing index 1 of 5 puts the object from 4 at 1
        // and updates its index. When the removed object is itself the last, the swap is skipped;
        // otherwise its erased index entry would be written back.
        if (index != _objects.size() - 1) {
            std::swap(_objects[index], _objects.back());
            _objectIndex[_objects[index].get()] = index;
        }
        _objects.pop_back();
        ++_freedCount;
    }
}

void Scene::FlushDestroyed() {
    // Destroy callbacks may destroy more; everything asked for within this frame goes now.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Components go before objects. One queued together with its object gets its callbacks
        // here and has left the object's list by the time KillObject runs.
        std::vector<Ref<Component>> components;
        components.swap(_destroyComponents);
        for (const auto& handle : components)
            if (handle) KillComponent(handle.Get(), true);
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyObjects);
        for (const auto& handle : objects)
            if (handle) KillObject(handle.Get(), true);
    }
    // Memory is released only once both queues are empty, so no destroy callback of this flush
    // runs on a freed object.
    std::vector<GameObject*> graveyard;
    graveyard.swap(_graveyard);
    for (GameObject* object : graveyard)
        Free(object);
    _componentGraveyard.clear();
    // Compacts only when holes exceed 64 and make up more than a quarter of the list: 80 holes in
    // 300 slots qualify (320 > 300), 80 in 400 do not.
    if (_liveHoles > 64 && _liveHoles * 4 > _live.size() && _walkDepth == 0) {
        std::vector<Component*> compacted;
        compacted.reserve(_live.size() - _liveHoles);
        for (Component* component : _live)
            if (component) compacted.push_back(component);
        _live.swap(compacted);
        // Entries behind the first hole have moved, so the index is rebuilt from scratch.
        _liveIndex.clear();
        for (size_t i = 0; i < _live.size(); ++i)
            _liveIndex.emplace(_live[i], i);
        _liveHoles = 0;
    }
}

void Scene::Quit() {
    if (_quitting) return;
    _quitting = true;
    // Takes woken components whether or not they are enabled or started, so OnApplicationQuit
    // reaches more of them than the frame walks do.
    std::vector<Ref<Component>> live;
    for (Component* component : _live)
        if (component) live.emplace_back(component);
    for (const auto& c : live)
        if (c) Guarded(c.Get(), "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    // Components are disabled across the whole scene before the first root is destroyed, so
    // OnDestroy in one tree does not meet enabled components from this list in another.
    for (const auto& c : live)
        if (c && c->_enableCalled) CallOnDisable(c.Get());
    // KillObject edits _roots, so the loop needs its own list; a root destroyed by an earlier
    // callback shows up as an empty handle.
    std::vector<Ref<GameObject>> roots;
    for (Transform* root : _roots)
        roots.emplace_back(root->gameObject());
    for (const auto& root : roots)
        if (root) KillObject(root.Get(), true);
    FlushDestroyed();
    RunHooks(Phase::EndOfFrame);
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    // Returning false ends the walk, so the first match in depth-first order wins. Inactive
    // objects are not searched.
    WalkObjects(false, [&](GameObject* object) {
        if (object->Name() == name) found = object;
        return found == nullptr;
    });
    return found;
}

namespace {
// The result means "go on": false only when a visit asked to stop. A dead or skipped inactive
// object returns true, which passes over its whole subtree but lets its siblings continue.
bool WalkFrom(Transform* at, bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    GameObject* object = at->gameObject();
    if (!object->IsAlive()) return true;
    if (!includeInactive && !object->ActiveInHierarchy()) return true;
    if (!visit(object)) return false;
    for (Transform* child : at->Children())
        if (!WalkFrom(child, includeInactive, visit)) return false;
    return true;
}
} // namespace

void Scene::WalkObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit) const {
    // The root list is copied, so a visit may add or remove roots. Child lists are walked in place
    // and must not be changed by a visit.
    std::vector<Transform*> roots = _roots;
    for (Transform* root : roots)
        if (!WalkFrom(root, includeInactive, visit)) return;
}

} // namespace Engine
