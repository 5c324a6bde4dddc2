#pragma once
#include "platform/assets/Asset.h"
#include "platform/assets/AssetCache.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/serializer/JsonSerializer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;

/// The resource folder: templates and assets by resource path ("Maps/Map1", relative to the root, without
/// extension). Paths match whole names only and never reach outside the root (no "..", no absolute paths, no
/// symlinks leading out). Everything loaded is cached until ClearCache or SetRoot. Assets come from the asset
/// cache below (AssetCache), which this class fronts; templates are its own.
///
/// Templates live as inert objects in a private template scene owned by the cache: they never run a lifecycle
/// and no find-by-type of a game scene sees them. Instantiate copies them into a game scene. Main thread only.
class Resources {
public:
    /// Changes the resource root and empties the cache (templates handed out before are destroyed).
    static void SetRoot(std::filesystem::path root);
    /// The resource root; by default the source tree's resources folder.
    static const std::filesystem::path& Root();

    /// One template (T = GameObject: its root; T a component type: that component of its root) or one asset
    /// (T derived from Asset: a shared handle). Missing or refused resources give null, with an error line.
    template <class T> static auto Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            return AssetCache::Load<T>(path);
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(path);
        } else {
            GameObject* root = LoadTemplate(path);
            return root ? root->template GetComponent<T>() : static_cast<T*>(nullptr);
        }
    }

    /// The root of the one template in path.json; nullptr with an error line when missing or refused.
    static GameObject* LoadTemplate(std::string_view path);
    /// As LoadTemplate, with the refusal given back rather than logged.
    static TreeLoadResult TryLoadTemplate(std::string_view path);
    /// Every template root under path: the file path.json and, when path names a folder, every template file
    /// below it (data assets skipped), in path order. A refused file is logged and left out.
    static std::vector<GameObject*> LoadAll(std::string_view path);

    /// An asset of the given type (or a derived one) by path, cached. Types with a registered reader use its
    /// extensions; the others are data assets (path.json). nullptr with error set when missing or refused.
    static std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type, std::string& error);

    /// The file a resource path names with this extension (".json"), checked to lie inside the root.
    static ResolvedResource Resolve(std::string_view path, std::string_view extension);

    /// Forgets every cached template and asset; template objects are destroyed at once.
    static void ClearCache();
    /// The private scene that holds the templates.
    static Scene& TemplateScene();
};

} // namespace Engine
