/*
 * Changes single coordinates by reading the whole vector, replacing one part and writing it back,
 * and walks hierarchies by recursion over the children. The functions keep no state between calls.
 * Their asserts vanish when NDEBUG is defined, so callers must test for null themselves.
 */
#include "core/TransformTools.h"

#include <cassert>

void TransformTools::PosX(Engine::Transform* tr, float value) {
    assert(tr && "TransformTools needs a transform; test the handle before calling");
    Engine::Vector3 p = tr->Position();
    tr->SetPosition({value, p.y, p.z});
}

void TransformTools::PosZ(Engine::Transform* tr, float value) {
    assert(tr && "TransformTools needs a transform; test the handle before calling");
    Engine::Vector3 p = tr->Position();
    tr->SetPosition({p.x, p.y, value});
}

// Works relative to the parent, so the same value can mean another world position than in PosX.
void TransformTools::LocX(Engine::Transform* tr, float value) {
    assert(tr && "TransformTools needs a transform; test the handle before calling");
    Engine::Vector3 p = tr->LocalPosition();
    tr->SetLocalPosition({value, p.y, p.z});
}

void TransformTools::LocY(Engine::Transform* tr, float value) {
    assert(tr && "TransformTools needs a transform; test the handle before calling");
    Engine::Vector3 p = tr->LocalPosition();
    tr->SetLocalPosition({p.x, value, p.z});
}

Engine::Transform* TransformTools::FindDeepChild(const Engine::Transform* parent, std::string_view name) {
    assert(parent && "TransformTools needs a transform; test the handle before calling");
    for (Engine::Transform* child : parent->Children()) {
        if (child->Name() == name) return child;
        // A child's whole subtree is searched before its next sibling: with children A and X,
        // where A also holds an X, the one under A is returned.
        if (Engine::Transform* found = FindDeepChild(child, name)) return found;
    }
    return nullptr;
}

namespace {
// Appends to one shared list through the whole recursion, so no level builds and merges a list of
// its own.
void Collect(const Engine::Transform* parent, std::vector<Engine::GameObject*>& out) {
    for (Engine::Transform* child : parent->Children()) {
        out.push_back(child->gameObject());
        Collect(child, out);
    }
}
} // namespace

std::vector<Engine::GameObject*> TransformTools::GetAllChildren(const Engine::Transform* parent) {
    assert(parent && "TransformTools needs a transform; test the handle before calling");
    std::vector<Engine::GameObject*> all;
    Collect(parent, all);
    return all;
}

void TransformTools::SameScale(Engine::Transform* transform, float size) {
    assert(transform && "TransformTools needs a transform; test the handle before calling");
    transform->SetLocalScale({size, size, size});
}

Engine::Vector3 TransformTools::RotationalPosition(const Engine::Transform* source, const Engine::Transform* target,
                                                   float distance) {
    assert(source && target && "TransformTools needs a transform; test the handle before calling");
    // Only the target's facing counts, not its position: source (5, 0, 5), facing (0, 0, 1) and
    // distance 2 give (5, 0, 3).
    return source->Position() - target->Forward() * distance;
}
