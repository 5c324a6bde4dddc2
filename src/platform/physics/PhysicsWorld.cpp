#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsWorld::Add(BoxCollider* collider) {
    if (_index.count(collider)) return;
    _index.emplace(collider, _colliders.size());
    _colliders.push_back(collider);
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
}

} // namespace Engine
