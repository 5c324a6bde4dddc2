/*
 * Both functions create the copy inactive, move it to local position zero and only then activate
 * it, so activation finds it already in place. A destroyed parent counts as none, and callers get
 * nullptr when no copy was made.
 */
#include "core/CloneTools.h"

#include "platform/scene/Scene.h"

namespace Tarvik {
namespace {
Engine::Transform* LiveParent(Engine::Transform* parent) {
    return Engine::IsAlive(parent) ? parent : nullptr;
}
} // namespace

Engine::GameObject* CloneTools::InstantiateObject(std::string_view path, Engine::Transform* parent) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate(path);
    if (!original) return nullptr;
    parent = LiveParent(parent);
    Engine::InstantiateParams params;
    params.Parent = parent;
    params.Activate = false;
    if (parent) {
        params.Position = parent->Position();
        // This is a world rotation, so under a parent turned 90 degrees about an axis the copy
        // ends up with a local turn of minus 90.
        params.Rotation = Engine::Quaternion::Identity();
    }
    Engine::GameObject* copy = Engine::Instantiate(original, params);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(Engine::Vector3::Zero());
    copy->GetScene().Activate(copy);
    return copy;
}

Engine::GameObject* CloneTools::InstantiateRandomObject(std::string_view path, Engine::Transform* parent) {
    std::vector<Engine::GameObject*> templates = Engine::Resources::LoadAll(path);
    if (templates.empty()) {
        Engine::Log::Error("No template under '" + std::string(path) + "'");
        return nullptr;
    }
    // With three templates the index is 0, 1 or 2; an empty list has already returned, so there is
    // always one to pick.
    Engine::GameObject* original =
        templates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(templates.size())))];
    Engine::InstantiateParams params;
    params.Parent = LiveParent(parent);
    params.ParentPlacement = Engine::Placement::KeepLocal;
    params.Activate = false;
    Engine::GameObject* copy = Engine::Instantiate(original, params);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(Engine::Vector3::Zero());
    copy->GetScene().Activate(copy);
    return copy;
}

} // namespace Tarvik
