#pragma once
#include "platform/scene/Scene.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class BoxCollider;

/// The colliders of one scene that take part in physics queries: exactly the enabled ones on active objects.
/// Colliders join and leave it themselves as they are enabled and disabled.
class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene&) {}

    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);
    /// In no particular order; valid until the next Add or Remove.
    const std::vector<BoxCollider*>& Colliders() const { return _colliders; }

private:
    std::vector<BoxCollider*> _colliders;
    std::unordered_map<const BoxCollider*, size_t> _index;
};

} // namespace Engine
