#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

#include <optional>

namespace Engine {

class Scene;

/// How a copy is placed. Without a parent the copy stands at the scene root with the original's own position and
/// rotation; with a parent it keeps the original's local values under that parent (KeepLocal) or its world
/// placement (KeepWorld). A given Position and Rotation are world values and win over both.
struct InstantiateParams {
    Transform* Parent = nullptr;
    Placement ParentPlacement = Placement::KeepLocal;
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
    /// Whether the copy comes to life at once (wake and enable run before Instantiate returns, and see the
    /// final placement); otherwise it stays inert until Scene::Activate.
    bool Activate = true;
    /// The scene that receives the copy; the current scene when null.
    Scene* Target = nullptr;
};

/// A deep copy of an object and everything below it (a template or a live object). Every reference inside the
/// copy that pointed into the original's subtree points to the matching part of the copy; references to
/// anything outside stay as they were. Returns nullptr, with an error line, when the original is missing.
GameObject* Instantiate(const GameObject* original, const InstantiateParams& params = {});

/// The copy's component of type T, or nullptr.
template <class T> T* Instantiate(const T* originalComponent, const InstantiateParams& params = {}) {
    if (!originalComponent) return nullptr;
    GameObject* copy = Instantiate(originalComponent->gameObject(), params);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

} // namespace Engine
