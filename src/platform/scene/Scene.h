#pragma once
#include "platform/scene/GameObject.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A system that lives as long as its scene (tweens, scheduler, event bus, ...), made on first use.
class SceneService {
public:
    virtual ~SceneService() = default;
};

/// Where in a frame a hook runs; within a phase, hooks run by ascending order value, then by registration.
enum class Phase {
    InputSnapshot, ///< first in the frame, before any fixed step
    FixedStep,     ///< after every component's FixedUpdate, once per fixed step
    Frame,         ///< after every component's Update: tweens, sequences, scheduler, task waits
    LateFrame,     ///< after every component's LateUpdate: the virtual camera
    Render,        ///< drawing
    EndOfFrame,    ///< after end-of-frame destruction: the save store commits here
};

/// The one game scene: owns every object, walks them for the lifecycle moments and runs the frame's phases.
///
/// Walk order: components are updated in the order they were woken. What is added or woken during a walk runs
/// from the next walk on; what is destroyed during a walk is skipped at once. Object destruction is deferred to
/// the end of the frame; destroying a component or object "immediately" runs its callbacks at once and frees its
/// memory at the end of the frame.
class Scene {
public:
    explicit Scene(std::string name = "Game");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene the game runs in; components reach it through this.
    static Scene* Current();
    static void SetCurrent(Scene* scene);

    const std::string& Name() const { return _name; }
    /// Renames the scene; a scene switch names it after the file it loaded.
    void SetName(std::string name) { _name = std::move(name); }

    /// A new active root object (or child of parent). Its components run their lifecycle as they are added.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    /// A new object carrying one component of type T; T wakes before this returns.
    template <class T> T* CreateWithComponent(std::string name) {
        return CreateGameObject(std::move(name))->template AddComponent<T>();
    }
    /// An object that takes part in no lifecycle until Activate is called on its root (templates, tools, clones).
    GameObject* CreateInert(std::string name, Transform* parent = nullptr);
    /// Brings an inert subtree to life: wake and enable run for it, parents first.
    void Activate(GameObject* root);

    /// Destroys at the end of the frame; until then the object and its components exist.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Runs disable and destroy at once; the object tests as missing from now on.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    /// First live component of type T (or derived) on an active object, in scene order, woken or not.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        WalkObjects(includeInactive, [&](GameObject* object) {
            found = object->template GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        WalkObjects(includeInactive, [&](GameObject* object) {
            for (T* component : object->template GetComponents<T>())
                found.push_back(component);
            return true;
        });
        return found;
    }
    /// The first active object with this exact name, in scene order.
    GameObject* Find(std::string_view name) const;
    /// Calls visit on objects in scene order (pre-order from the roots) until it returns false.
    void WalkObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit) const;

    const std::vector<Transform*>& RootTransforms() const { return _roots; }
    /// Goes up by at least one whenever a transform of this scene changes a local value or its parent; the same
    /// count twice means nothing in the scene has moved in between.
    uint64_t TransformChanges() const { return _transformChanges; }
    /// Goes up by at least one whenever an object or component of this scene is destroyed (marked dead); the same
    /// count twice means every handle that was alive in between still is.
    uint64_t Destructions() const { return _destructions; }
    size_t ObjectCount() const { return _objects.size(); }
    /// Objects freed since the scene began; it only grows, so a change tells that something went.
    std::uint64_t FreedCount() const { return _freedCount; }

    // The frame, in the order the main loop calls it.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunHooks(Phase phase);
    /// Frees what was destroyed this frame (OnDestroy runs first for deferred destroys).
    void FlushDestroyed();
    /// Focus and pause notices to every enabled component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    /// The quit sequence: quit notices, then disable of every enabled component, then destroy, then end of frame.
    void Quit();
    bool Quitting() const { return _quitting; }

    using HookId = int;
    HookId AddHook(Phase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(HookId id);
    /// Called on every focus or pause notice, after the components: true when the game goes to the background
    /// (focus lost or paused), false when it comes back.
    HookId AddBackgroundListener(std::function<void(bool background)> listener);
    void RemoveBackgroundListener(HookId id);

    /// The scene's service of type S, made on first use.
    template <class S> S& Service() {
        auto key = std::type_index(typeid(S));
        auto found = _services.find(key);
        if (found != _services.end()) return *static_cast<S*>(found->second);
        auto service = std::make_unique<S>(*this);
        S* raw = service.get();
        _services.emplace(key, raw);
        _serviceOrder.push_back(std::move(service));
        return *raw;
    }
    template <class S> S* FindService() const {
        auto found = _services.find(std::type_index(typeid(S)));
        return found == _services.end() ? nullptr : static_cast<S*>(found->second);
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    GameObject* NewObject(std::string name, Transform* parent, bool inert);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void SetRootIndex(GameObject* object, int index);
    void ApplyActivationChanges(const std::vector<GameObject*>& changed);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void Wake(Component* component);
    void CallOnEnable(Component* component);
    void CallOnDisable(Component* component);
    void KillComponent(Component* component, bool runCallbacks);
    void KillObject(GameObject* object, bool runCallbacks);
    void Free(GameObject* object);
    void NotifyBackground(bool background);

    struct Hook {
        HookId Id;
        Phase When;
        int Order;
        std::function<void()> Run;
    };

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::unordered_map<const GameObject*, size_t> _objectIndex;
    std::vector<Transform*> _roots;
    std::vector<Component*> _live;
    std::unordered_map<const Component*, size_t> _liveIndex;
    size_t _liveHoles = 0;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<GameObject*> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    // Shared, so that a walk can hold on to a hook that removes itself while it runs.
    std::vector<std::shared_ptr<const Hook>> _hooks;
    /// The walks' snapshots of _hooks, one per depth of nesting, kept so that a frame's walks allocate nothing.
    std::deque<std::vector<std::shared_ptr<const Hook>>> _hookWalks;
    size_t _hookWalkDepth = 0;
    std::vector<std::pair<HookId, std::function<void(bool)>>> _backgroundListeners;
    HookId _nextHook = 1;
    std::uint64_t _freedCount = 0;
    std::unordered_map<std::type_index, SceneService*> _services;
    std::vector<std::unique_ptr<SceneService>> _serviceOrder;
    uint64_t _transformChanges = 0;
    uint64_t _destructions = 0;
    int _walkDepth = 0;
    bool _quitting = false;
};

/// Adds a component to its scene's service S (S::Add). Called from OnEnable, with LeaveService from OnDisable, so
/// the service holds exactly the enabled components.
template <class S, class C> void JoinService(C* component) {
    component->gameObject()->GetScene().template Service<S>().Add(component);
}
/// Takes a component out of its scene's service S (S::Remove); the counterpart of JoinService.
template <class S, class C> void LeaveService(C* component) {
    component->gameObject()->GetScene().template Service<S>().Remove(component);
}

/// Sets the current scene for a scope and restores the previous one.
class ScopedCurrentScene {
public:
    explicit ScopedCurrentScene(Scene& scene) : _previous(Scene::Current()) { Scene::SetCurrent(&scene); }
    ~ScopedCurrentScene() { Scene::SetCurrent(_previous); }

private:
    Scene* _previous;
};

} // namespace Engine
