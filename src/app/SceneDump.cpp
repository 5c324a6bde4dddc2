/*
 * Gathers the living roots of the live scene and then of the template scene, and has the
 * serializer write them as one list. A callback adds to each object's entry what the object pool
 * knows of it and which of the two scenes holds it.
 */
#include "app/SceneDump.h"

#include "platform/events/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"
#include "platform/ui/ScriptAnchors.h"

namespace SceneDump {

nlohmann::json Dump(Engine::Scene& scene) {
    Engine::Scene& templates = Engine::Resources::TemplateScene();
    std::vector<const Engine::GameObject*> roots;
    for (const Engine::Scene* source : {&scene, &templates})
        for (Engine::Transform* root : source->RootTransforms())
            if (root->gameObject()->IsAlive()) roots.push_back(root->gameObject());
    // Without a pool service, each object gets a null "template" and a false "pooled".
    const Engine::ObjectPool* pool = scene.FindService<Engine::ObjectPool>();
    return Engine::JsonSerializer::DumpObjects(roots, [&](const Engine::GameObject& object, nlohmann::json& entry) {
        auto info = pool ? pool->InfoOf(object) : std::nullopt;
        // A default-constructed json is null, so the key is present even for objects that no pool
        // copied.
        entry["template"] =
            info && info->Template ? nlohmann::json(Engine::ScriptAnchors::PathOf(*info->Template)) : nlohmann::json();
        entry["pooled"] = info && info->Parked;
        entry["isTemplate"] = &object.GetScene() == &templates;
    });
}

std::optional<std::string> Write(Engine::Scene& scene, const std::string& file) {
    return Engine::JsonSerializer::WriteFile(file, Dump(scene));
}

} // namespace SceneDump
