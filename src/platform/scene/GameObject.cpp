/*
 * Keeps an object's components and its active state, and hands lifecycle work to the scene. A
 * change of the active flag first settles the flags of the whole subtree, then gives the scene the
 * list of objects that changed.
 */
#include "platform/scene/GameObject.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    _transform._gameObject = this;
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer out of range (0-31) for '" + _name + "': " + std::to_string(layer));
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || _activeSelf == active) return;
    _activeSelf = active;
    std::vector<GameObject*> changed;
    UpdateActiveInHierarchy(changed);
    _scene->ApplyActivationChanges(changed);
}

// Reads the parent's stored flag, so it must run from the top down. A child with its own flag off
// stays inactive when its parent turns on and is not added to the list. Parents come before their
// children in that list.
void GameObject::UpdateActiveInHierarchy(std::vector<GameObject*>& changed) {
    const Transform* parent = _transform.Parent();
    bool active = !_inert && _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    if (active != _activeInHierarchy) {
        _activeInHierarchy = active;
        changed.push_back(this);
    }
    for (Transform* child : _transform.Children())
        child->gameObject()->UpdateActiveInHierarchy(changed);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component || !IsAlive()) return nullptr;
    Component* raw = component.get();
    // Set before activation, because Awake and OnEnable may run inside ActivateComponent and need
    // their object.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) _scene->ActivateComponent(raw);
    return raw;
}

Component* GameObject::AddComponentByName(std::string_view typeText) {
    const TypeInfo* type = TypeRegistry::Find(typeText);
    if (!type || !type->Create) {
        Log::Error("Unknown or abstract component type: " + std::string(typeText));
        return nullptr;
    }
    return AddComponent(type->Create());
}

} // namespace Engine
