/*
 * Keeps templates as inert objects in one private scene and hands out raw pointers to them, while
 * asset requests go on to AssetCache. TryLoadTemplate and LoadAll both go through LoadTreeFile,
 * which builds a file on its first request and answers from the cache afterwards. A callback
 * registered during static initialisation ties the two caches together: clearing the assets also
 * destroys the templates, and pointers handed out earlier then dangle.
 */
#include "platform/serializer/Resources.h"

#include "platform/assets/AssetLoaders.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

namespace Engine {
namespace fs = std::filesystem;

namespace {
struct Cache {
    std::unique_ptr<Scene> Templates;
    // Root objects by resource path without extension. The pointers do not own: the objects belong
    // to Templates, so both must be emptied together.
    std::unordered_map<std::string, std::vector<GameObject*>> Trees;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Gives "Maps/Map1.json" and "Maps/Map1" the same cache key. A text that is nothing but the
// extension is left as it is, so stripping never yields an empty path.
std::string Normalised(std::string_view path, std::string_view extension) {
    std::string text(path);
    if (!extension.empty() && text.size() > extension.size() && text.ends_with(extension))
        text.resize(text.size() - extension.size());
    return text;
}

// Templates are objects of a scene, so they are destroyed whenever the asset cache below forgets its assets.
void ClearTemplates() {
    Cache& cache = State();
    if (cache.Templates) {
        for (auto& [path, roots] : cache.Trees)
            for (GameObject* root : roots)
                cache.Templates->DestroyImmediate(root);
        cache.Templates->FlushDestroyed();
    }
    // The scene itself stays for reuse; just the entries go, since their pointers now lead to
    // destroyed objects.
    cache.Trees.clear();
}

std::shared_ptr<Asset> ReadDataAsset(const fs::path& file, std::string_view resourcePath, std::string& error) {
    auto document = JsonSerializer::ReadFile(file, error);
    if (!document) return nullptr;
    LoadError loadError;
    std::shared_ptr<Asset> asset =
        JsonSerializer::LoadDataAsset(*document, std::string(resourcePath) + ".json", loadError);
    if (!asset) error = loadError.ToString();
    return asset;
}

// The initialiser is run for its side effects: it hooks ClearTemplates to the asset cache's
// clearing and registers the reader for .json data assets.
const bool dataAssetReaderRegistered = [] {
    AssetCache::OnClear(&ClearTemplates);
    return AssetLoaders::RegisterDataAssetReader(AssetLoader{{".json"}, &ReadDataAsset});
}();

// Expects a path already passed through Normalised, as it is the cache key. A cache hit carries
// the roots but no Ids; those come with the first load alone. Refused files are not cached, so the
// next request reads them again.
TreeLoadResult LoadTreeFile(const std::string& path) {
    Cache& cache = State();
    if (auto cached = cache.Trees.find(path); cached != cache.Trees.end()) {
        TreeLoadResult result;
        result.Roots = cached->second;
        return result;
    }
    const std::string fileName = path + ".json";
    ResolvedResource resolved = Resources::Resolve(path, ".json");
    if (!resolved.File) {
        TreeLoadResult result;
        result.Error = LoadError{fileName, "", "", "", resolved.Error.empty() ? "no such resource" : resolved.Error};
        return result;
    }
    TreeLoadResult result = JsonSerializer::LoadFile(*resolved.File, Resources::TemplateScene(), fileName);
    if (result.Ok())
        cache.Trees.emplace(path, result.Roots);
    else
        Resources::TemplateScene().FlushDestroyed(); // a file refused by a component check was built, then torn down
    return result;
}
} // namespace

void Resources::SetRoot(fs::path root) {
    AssetCache::SetRoot(std::move(root));
}

const fs::path& Resources::Root() {
    return AssetCache::Root();
}

Scene& Resources::TemplateScene() {
    Cache& cache = State();
    if (!cache.Templates) {
        // A scene made while no scene is current makes itself current; the template scene must never be it.
        Scene* current = Scene::Current();
        cache.Templates = std::make_unique<Scene>("Templates");
        Scene::SetCurrent(current);
    }
    return *cache.Templates;
}

// Templates go too, through the ClearTemplates callback registered above.
void Resources::ClearCache() {
    AssetCache::Clear();
}

ResolvedResource Resources::Resolve(std::string_view path, std::string_view extension) {
    return AssetCache::Resolve(path, extension);
}

TreeLoadResult Resources::TryLoadTemplate(std::string_view path) {
    TreeLoadResult result = LoadTreeFile(Normalised(path, ".json"));
    // A file of several objects loads and stays cached for LoadAll, yet is refused here. Clearing
    // the roots touches this result's copy, not the cache entry.
    if (result.Ok() && result.Roots.size() != 1) {
        result.Error = LoadError{std::string(path) + ".json", "", "", "",
                                 "holds " + std::to_string(result.Roots.size()) + " objects where a template has one"};
        result.Roots.clear();
    }
    return result;
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    TreeLoadResult result = TryLoadTemplate(path);
    if (!result.Ok()) {
        Log::Error("Template refused: " + result.Error->ToString());
        return nullptr;
    }
    return result.Roots.front();
}

std::vector<GameObject*> Resources::LoadAll(std::string_view path) {
    std::vector<GameObject*> roots;
    const std::string base = Normalised(path, ".json");
    if (auto bad = AssetCache::CheckPath(base, true)) {
        Log::Error("LoadAll refused: " + *bad);
        return roots;
    }
    std::vector<std::string> files;
    // The file named by the path comes before the folder's content: "Maps" gives Maps.json first,
    // then Maps/A and Maps/B.
    if (!base.empty() && Resolve(base, ".json").File) files.push_back(base);
    const fs::path folder = base.empty() ? AssetCache::Root() : AssetCache::Root() / base;
    // The error_code overloads report failure without throwing; a path with no such folder simply
    // skips this block.
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        if (!AssetCache::InsideRoot(folder)) {
            Log::Error("LoadAll refused: '" + base + "' leads outside the resource root");
        } else {
            std::vector<std::string> found;
            for (auto it = fs::recursive_directory_iterator(folder, error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
                fs::path relative = fs::relative(it->path(), AssetCache::Root(), error);
                if (error) break;
                std::string name = relative.generic_string();
                // Drops the five characters of ".json", which the extension test above guarantees:
                // "Maps/Map1.json" becomes "Maps/Map1", the form used as cache key.
                name.resize(name.size() - 5);
                // Checked per file as well, because a symlink inside the folder can still point
                // elsewhere.
                if (!AssetCache::InsideRoot(it->path())) {
                    Log::Error("LoadAll skipped '" + name + "': it leads outside the resource root");
                    continue;
                }
                found.push_back(std::move(name));
            }
            // Directory iteration has no specified order; sorting makes the result repeatable.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        }
    }
    for (const std::string& file : files) {
        // A cached path is known to be an object tree, so its file need not be read to tell the
        // kind.
        if (!State().Trees.count(file)) {
            std::string readError;
            auto resolved = Resolve(file, ".json");
            if (!resolved.File) continue;
            auto document = JsonSerializer::ReadFile(*resolved.File, readError);
            // A file that fails to parse is not skipped here: it falls through to LoadTreeFile,
            // whose error is then logged.
            if (document && JsonSerializer::IsDataAsset(*document)) continue;
        }
        TreeLoadResult result = LoadTreeFile(file);
        if (!result.Ok()) {
            Log::Error("Template refused: " + result.Error->ToString());
            continue;
        }
        roots.insert(roots.end(), result.Roots.begin(), result.Roots.end());
    }
    return roots;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, const std::type_info& type, std::string& error) {
    return AssetCache::LoadAsset(path, type, error);
}

} // namespace Engine
