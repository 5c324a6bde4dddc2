#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <bit>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Bit for bit, so a NaN matches itself and does not count as a move at every query; no branches, so the check
// of an unmoved collider runs straight through.
uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}
uint32_t Diff(Vector3 a, Vector3 b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z));
}
uint32_t Diff(Quaternion a, Quaternion b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) | (Bits(a.w) ^ Bits(b.w));
}

Bounds BoundsOf(const WorldBox& box) {
    Vector3 reach;
    for (const Vector3& edge : box.HalfEdges)
        reach = reach + Vector3(std::fabs(edge.x), std::fabs(edge.y), std::fabs(edge.z));
    // A little slack, so that rounding in the exact test can never place a hit just outside its bounds.
    const float scale = std::fabs(box.Center.x) + std::fabs(box.Center.y) + std::fabs(box.Center.z) + reach.x +
                        reach.y + reach.z + 1.0f;
    reach = reach + Vector3::One() * (scale * 1e-5f);
    const Bounds bounds{box.Center - reach, box.Center + reach};
    for (float v : {bounds.Min.x, bounds.Min.y, bounds.Min.z, bounds.Max.x, bounds.Max.y, bounds.Max.z})
        if (!std::isfinite(v)) {
            // Nothing sensible bounds a box gone infinite; every ray visits it and the exact test decides.
            constexpr float infinity = std::numeric_limits<float>::infinity();
            return {Vector3::One() * -infinity, Vector3::One() * infinity};
        }
    return bounds;
}

} // namespace

void PhysicsWorld::Add(BoxCollider* collider) {
    if (_index.count(collider)) return;
    _index.emplace(collider, _colliders.size());
    _colliders.push_back(collider);
    _stale = true;
}

void PhysicsWorld::Remove(BoxCollider* collider) {
    auto found = _index.find(collider);
    if (found == _index.end()) return;
    // Swap with the last so removal stays constant time; queries do not depend on the order.
    const size_t at = found->second;
    _index.erase(found);
    BoxCollider* last = _colliders.back();
    _colliders.pop_back();
    if (last != collider) {
        _colliders[at] = last;
        _index[last] = at;
    }
    _stale = true;
}

bool PhysicsWorld::Accepts(const BoxCollider& collider, LayerMask layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && collider.IsTrigger) return false;
    return (layerMask & Physics::Layer(collider.gameObject()->Layer())) != 0;
}

bool PhysicsWorld::Changed(const Entry& entry) const {
    const BoxCollider& collider = *entry.Collider;
    const Transform& own = *entry.Own.Owner;
    const uint32_t diff = Diff(own.LocalPosition(), entry.Own.Position) |
                          Diff(own.LocalRotation(), entry.Own.Rotation) | Diff(own.LocalScale(), entry.Own.Scale) |
                          Diff(collider.Center, entry.Center) | Diff(collider.Size, entry.Size);
    if (diff != 0 || own.Parent() != entry.Parent) return true;
    if (entry.LevelCount == 0) return false;
    const Transform* at = entry.Parent;
    for (uint32_t i = entry.FirstLevel; i < entry.FirstLevel + entry.LevelCount; ++i) {
        const Level& level = _levels[i];
        // Only the pointer of a remembered ancestor is compared, never followed: it may be gone.
        if (at != level.Owner) return true;
        if ((Diff(at->LocalPosition(), level.Position) | Diff(at->LocalRotation(), level.Rotation) |
             Diff(at->LocalScale(), level.Scale)) != 0)
            return true;
        at = at->Parent();
    }
    // A chain that now goes on above its old root was re-parented.
    return at != nullptr;
}

bool PhysicsWorld::Reshaped() const {
    // One pass with no early exit: the usual answer is "no", and a straight run over every collider finds it
    // fastest.
    uint32_t diff = 0;
    for (const Entry& entry : _entries)
        diff |= Diff(entry.Collider->Center, entry.Center) | Diff(entry.Collider->Size, entry.Size);
    return diff != 0;
}

void PhysicsWorld::Snapshot(size_t index) {
    Entry& entry = _entries[index];
    BoxCollider& collider = *entry.Collider;
    const Transform& own = *collider.transform();
    uint32_t depth = 0;
    for (const Transform* at = own.Parent(); at; at = at->Parent())
        ++depth;
    // A chain of another length goes to the end; the old levels wait there for the next rebuild.
    if (depth != entry.LevelCount) {
        entry.FirstLevel = static_cast<uint32_t>(_levels.size());
        entry.LevelCount = depth;
        _levels.resize(_levels.size() + depth);
    }
    uint32_t i = entry.FirstLevel;
    for (const Transform* at = own.Parent(); at; at = at->Parent())
        _levels[i++] = {at, at->LocalPosition(), at->LocalRotation(), at->LocalScale()};
    entry.Own = {&own, own.LocalPosition(), own.LocalRotation(), own.LocalScale()};
    entry.Parent = own.Parent();
    entry.Center = collider.Center;
    entry.Size = collider.Size;
    _boxes[index] = WorldBox::Of(own, collider.Center, collider.Size);
    _bounds[index] = BoundsOf(_boxes[index]);
}

void PhysicsWorld::Rebuild() {
    _levels.clear();
    _entries.assign(_colliders.size(), {});
    _boxes.assign(_colliders.size(), {});
    _bounds.assign(_colliders.size(), {});
    for (size_t i = 0; i < _colliders.size(); ++i) {
        _entries[i].Collider = _colliders[i];
        Snapshot(i);
    }
    _tree.Build(_bounds);
    _movedSinceBuild = 0;
    _stale = false;
    _transformChanges = _scene.TransformChanges();
}

void PhysicsWorld::Refresh() {
    if (_stale) {
        Rebuild();
        return;
    }
    // The scene counts every transform change, so when the count stands still only the colliders' own centres
    // and sizes, which are plain fields, can have changed. Otherwise each entry compares what its box was worked
    // out from with what it is now: far cheaper than working out the boxes themselves.
    const uint64_t transformChanges = _scene.TransformChanges();
    if (transformChanges == _transformChanges && !Reshaped()) return;
    _transformChanges = transformChanges;
    size_t moved = 0;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!Changed(_entries[i])) continue;
        Snapshot(i);
        ++moved;
    }
    if (moved == 0) return;
    // Refitting keeps the tree's shape, which suits fewer and fewer of the boxes as they wander; once a quarter
    // of them have moved, a fresh build pays for itself.
    _movedSinceBuild += moved;
    if (_movedSinceBuild * 4 > count) {
        _tree.Build(_bounds);
        _movedSinceBuild = 0;
    } else {
        _tree.Refit(_bounds);
    }
}

BoxCollider* PhysicsWorld::Raycast(Vector3 origin, Vector3 unitDirection, float maxDistance, LayerMask layerMask,
                                   QueryTriggers triggers, BoxEntry& entry) {
    Refresh();
    constexpr uint32_t none = std::numeric_limits<uint32_t>::max();
    uint32_t nearest = none;
    BoxEntry best{maxDistance, {}};
    float reach = maxDistance;
    _tree.Raycast(origin, unitDirection, reach, [&](uint32_t item, float& limit) {
        if (!Accepts(*_entries[item].Collider, layerMask, triggers)) return;
        const auto found = IntersectRay(_boxes[item], origin, unitDirection, best.Distance);
        if (!found) return;
        // The tree visits in its own order; on a tie the collider listed first wins, as if all were swept in turn.
        if (nearest != none &&
            (found->Distance > best.Distance || (found->Distance == best.Distance && item > nearest)))
            return;
        nearest = item;
        best = *found;
        limit = best.Distance;
    });
    if (nearest == none) return nullptr;
    entry = best;
    return _entries[nearest].Collider;
}

} // namespace Engine
