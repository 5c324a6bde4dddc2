#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

/// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
/// Owned by its scene; hold it through Ref<GameObject>.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// Layer 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activates or deactivates; wake, enable and disable run at once down the hierarchy.
    void SetActive(bool active);

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }
    Scene& GetScene() const { return *_scene; }

    /// Adds a component; when the object is active in the hierarchy its Awake and OnEnable run before this returns.
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(std::make_unique<T>())); }
    Component* AddComponent(std::unique_ptr<Component> component);
    /// Adds a component of a registered type by its type text; nullptr when unknown or abstract.
    Component* AddComponentByName(std::string_view typeText);

    /// The first live component of type T (or a derived type) on this object.
    template <class T> T* GetComponent() const {
        for (const auto& component : _components)
            if (component->IsAlive())
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
        if constexpr (std::is_base_of_v<T, Transform>) return const_cast<Transform*>(&_transform);
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (component->IsAlive())
                if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        return found;
    }
    /// The first component of type T on this object or its descendants, depth first; inactive ones only on request.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    /// Every component, the transform excluded, in the order added (destroyed ones included until freed).
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    bool DestroyQueued() const { return _destroyQueued; }
    /// True for template and tool objects that take part in no lifecycle.
    bool Inert() const { return _inert; }

private:
    friend class Scene;
    friend class Transform;
    void UpdateActiveInHierarchy(std::vector<GameObject*>& changed);

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    bool _inert = false;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T> T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (Transform* child : _transform.Children())
        if (auto* found = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (Transform* child : _transform.Children())
        for (T* below : child->gameObject()->template GetComponentsInChildren<T>(includeInactive))
            found.push_back(below);
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* at = &_transform; at; at = at->Parent())
        if (auto* found = at->gameObject()->template GetComponent<T>()) return found;
    return nullptr;
}

} // namespace Engine
