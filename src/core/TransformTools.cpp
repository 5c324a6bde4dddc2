#include "core/TransformTools.h"

void TransformTools::PosX(Engine::Transform* tr, float value) {
    Engine::Vector3 p = tr->Position();
    tr->SetPosition({value, p.y, p.z});
}

void TransformTools::PosZ(Engine::Transform* tr, float value) {
    Engine::Vector3 p = tr->Position();
    tr->SetPosition({p.x, p.y, value});
}

void TransformTools::LocX(Engine::Transform* tr, float value) {
    Engine::Vector3 p = tr->LocalPosition();
    tr->SetLocalPosition({value, p.y, p.z});
}

void TransformTools::LocY(Engine::Transform* tr, float value) {
    Engine::Vector3 p = tr->LocalPosition();
    tr->SetLocalPosition({p.x, value, p.z});
}

Engine::Transform* TransformTools::FindDeepChild(const Engine::Transform* parent, std::string_view name) {
    for (Engine::Transform* child : parent->Children()) {
        if (child->Name() == name) return child;
        if (Engine::Transform* found = FindDeepChild(child, name)) return found;
    }
    return nullptr;
}

namespace {
void Collect(const Engine::Transform* parent, std::vector<Engine::GameObject*>& out) {
    for (Engine::Transform* child : parent->Children()) {
        out.push_back(child->gameObject());
        Collect(child, out);
    }
}
} // namespace

std::vector<Engine::GameObject*> TransformTools::GetAllChildren(const Engine::Transform* parent) {
    std::vector<Engine::GameObject*> all;
    Collect(parent, all);
    return all;
}

void TransformTools::SameScale(Engine::Transform* transform, float size) {
    transform->SetLocalScale({size, size, size});
}

Engine::Vector3 TransformTools::RotationalPosition(const Engine::Transform* source, const Engine::Transform* target,
                                                   float distance) {
    return source->Position() - target->Forward() * distance;
}
