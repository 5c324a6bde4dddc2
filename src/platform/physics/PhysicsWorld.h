#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxTree.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class BoxCollider;

/// The colliders of one scene that take part in physics queries: exactly the enabled ones on active objects,
/// with a broad phase for ray casts. Colliders join and leave it themselves as they are enabled and disabled.
/// Lives on the main thread with its scene.
class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene& scene) : _scene(scene) {}

    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);
    /// In no particular order; valid until the next Add or Remove.
    const std::vector<BoxCollider*>& Colliders() const { return _colliders; }

    /// True when a query with this layer mask and trigger setting takes the collider into account.
    static bool Accepts(const BoxCollider& collider, LayerMask layerMask, QueryTriggers triggers);
    /// The nearest accepted collider the ray (unit direction, finite origin) enters within maxDistance, with
    /// where it enters; nullptr when none. Equal distances keep the collider that comes first in Colliders().
    /// Every collider is placed as it is at the moment of the call.
    BoxCollider* Raycast(Vector3 origin, Vector3 unitDirection, float maxDistance, LayerMask layerMask,
                         QueryTriggers triggers, BoxEntry& entry);

private:
    // One level of a chain of transforms as it was when a box was last worked out.
    struct Level {
        const Transform* Owner;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };
    // What a collider's box was last worked out from: the collider's own fields and transform inline, since every
    // query reads them; its ancestors, if any, in _levels.
    struct Entry {
        BoxCollider* Collider;
        Vector3 Center;
        Vector3 Size;
        Level Own;
        const Transform* Parent;
        uint32_t FirstLevel;
        uint32_t LevelCount;
    };

    void Refresh();
    void Rebuild();
    bool Changed(const Entry& entry) const;
    bool Reshaped() const;
    void Snapshot(size_t index);

    Scene& _scene;
    std::vector<BoxCollider*> _colliders;
    std::unordered_map<const BoxCollider*, size_t> _index;

    // The broad phase, parallel to _colliders: brought up to date at the start of every ray cast.
    std::vector<Entry> _entries;
    std::vector<Level> _levels;
    std::vector<WorldBox> _boxes;
    std::vector<Bounds> _bounds;
    BoxTree _tree;
    bool _stale = true;
    size_t _movedSinceBuild = 0;
    // The scene's transform change count when every entry was last compared with its transforms.
    uint64_t _transformChanges = 0;
};

} // namespace Engine
