/*
 * Ties a component to its object and passes enable and disable calls on to the scene. Without an
 * object the lookups give null or an empty name.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

void Component::Reflect(FieldVisitor&) {}

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::Name() const {
    static const std::string none;
    return _gameObject ? _gameObject->Name() : none;
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || !IsAlive()) return;
    _enabled = enabled;
    // Before waking, or under an inactive object, only the flag changes. OnDisable is asked for
    // only if OnEnable was called, which keeps them paired.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || !_woken) return;
    Scene& scene = _gameObject->GetScene();
    if (enabled)
        scene.CallOnEnable(this);
    else if (_enableCalled)
        scene.CallOnDisable(this);
}

} // namespace Engine
