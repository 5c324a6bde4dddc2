/*
 * Turns a resource path into live objects in three steps: build the whole file inert, log required
 * fields left empty, then activate the roots in order. A refusal at the first step is logged and
 * returned before anything is activated. The field report can also be called by itself on trees
 * built elsewhere, as the scene switch does.
 */
#include "platform/serializer/SceneLoader.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"

namespace Engine {
namespace {
// Walks the tree depth first, growing the slash path on the way down: a root "Map1" with child
// "House3" reports the child as "Map1/House3". An empty parentPath marks a root.
void Report(const std::string& fileName, const std::string& parentPath, GameObject* object) {
    const std::string path = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
    for (const auto& component : object->Components()) {
        std::vector<std::string> missing;
        component->MissingEditorData(missing);
        for (const auto& field : missing)
            Log::Error(fileName + ": " + path + ": " + component->GetType().Name + "." + field + " is not set");
    }
    for (Transform* child : object->transform()->Children())
        Report(fileName, path, child->gameObject());
}
} // namespace

void SceneLoader::ReportMissingEditorData(const std::string& fileName, const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots)
        if (IsAlive(root)) Report(fileName, "", root);
}

SceneLoadResult SceneLoader::Load(std::string_view path, Scene& scene) {
    SceneLoadResult result;
    std::string base(path);
    if (base.ends_with(".json")) base.resize(base.size() - 5);
    const std::string fileName = base + ".json";
    ResolvedResource resolved = Resources::Resolve(base, ".json");
    if (!resolved.File) {
        result.Error = LoadError{fileName, "", "", "", resolved.Error.empty() ? "no such resource" : resolved.Error};
    } else {
        TreeLoadResult tree = JsonSerializer::LoadFile(*resolved.File, scene, fileName);
        result.Error = std::move(tree.Error);
        result.Roots = std::move(tree.Roots);
    }
    if (!result.Ok()) {
        Log::Error("Scene refused: " + result.Message());
        return result;
    }
    ReportMissingEditorData(fileName, result.Roots);
    // Waking one root can run code that destroys a later one, so the loop holds Refs and tests
    // each just before activating it.
    std::vector<Ref<GameObject>> roots(result.Roots.begin(), result.Roots.end());
    for (const auto& root : roots)
        if (root) scene.Activate(root.Get());
    return result;
}

} // namespace Engine
