#include "platform/serializer/Resources.h"

#include "platform/engine/Scene.h"
#include "platform/serializer/AssetLoaders.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <unordered_map>

namespace Engine {
namespace fs = std::filesystem;

namespace {
struct Cache {
    fs::path Root = TARVIK_SOURCE_RESOURCES;
    std::unique_ptr<Scene> Templates;
    std::unordered_map<std::string, std::vector<GameObject*>> Trees;
    std::unordered_map<std::string, std::shared_ptr<Asset>> Assets;
    std::set<std::string> AssetsLoading;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Checks the written form before touching the disk: relative, '/'-separated, no empty, "." or ".." parts.
std::optional<std::string> CheckPathText(std::string_view path, bool allowEmpty) {
    if (path.empty()) return allowEmpty ? std::nullopt : std::optional<std::string>("an empty resource path");
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return "'" + std::string(path) + "' is not a relative resource path";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return "'" + std::string(path) + "' leaves the resource root or has an empty part";
        start = end + 1;
    }
    return std::nullopt;
}

// Symlinks may point anywhere, so the real location is compared with the real root.
bool InsideRoot(const fs::path& file) {
    std::error_code error;
    const fs::path root = fs::canonical(State().Root, error);
    if (error) return false;
    const fs::path real = fs::canonical(file, error);
    if (error) return false;
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

std::string Normalised(std::string_view path, std::string_view extension) {
    std::string text(path);
    if (!extension.empty() && text.size() > extension.size() && text.ends_with(extension))
        text.resize(text.size() - extension.size());
    return text;
}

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
    ClearCache();
    State().Root = std::move(root);
}

const fs::path& Resources::Root() {
    return State().Root;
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

void Resources::ClearCache() {
    Cache& cache = State();
    if (cache.Templates) {
        for (auto& [path, roots] : cache.Trees)
            for (GameObject* root : roots)
                cache.Templates->DestroyImmediate(root);
        cache.Templates->FlushDestroyed();
    }
    cache.Trees.clear();
    cache.Assets.clear();
}

ResolvedResource Resources::Resolve(std::string_view path, std::string_view extension) {
    ResolvedResource resolved;
    if (auto bad = CheckPathText(path, false)) {
        resolved.Error = *bad;
        return resolved;
    }
    fs::path file = State().Root / (std::string(path) + std::string(extension));
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return resolved;
    if (!InsideRoot(file)) {
        resolved.Error = "'" + std::string(path) + "' leads outside the resource root";
        return resolved;
    }
    resolved.File = std::move(file);
    return resolved;
}

TreeLoadResult Resources::TryLoadTemplate(std::string_view path) {
    TreeLoadResult result = LoadTreeFile(Normalised(path, ".json"));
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
    if (auto bad = CheckPathText(base, true)) {
        Log::Error("LoadAll refused: " + *bad);
        return roots;
    }
    std::vector<std::string> files;
    if (!base.empty() && Resolve(base, ".json").File) files.push_back(base);
    const fs::path folder = base.empty() ? State().Root : State().Root / base;
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        if (!InsideRoot(folder)) {
            Log::Error("LoadAll refused: '" + base + "' leads outside the resource root");
        } else {
            std::vector<std::string> found;
            for (auto it = fs::recursive_directory_iterator(folder, error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
                fs::path relative = fs::relative(it->path(), State().Root, error);
                if (error) break;
                std::string name = relative.generic_string();
                name.resize(name.size() - 5);
                if (!InsideRoot(it->path())) {
                    Log::Error("LoadAll skipped '" + name + "': it leads outside the resource root");
                    continue;
                }
                found.push_back(std::move(name));
            }
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        }
    }
    for (const std::string& file : files) {
        if (!State().Trees.count(file)) {
            std::string readError;
            auto resolved = Resolve(file, ".json");
            if (!resolved.File) continue;
            auto document = JsonSerializer::ReadFile(*resolved.File, readError);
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

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view pathText, const std::type_info& type, std::string& error) {
    Cache& cache = State();
    const AssetLoader* loader = AssetLoaders::Find(type);
    const std::string path(pathText);
    if (auto cached = cache.Assets.find(path); cached != cache.Assets.end()) return cached->second;
    if (auto bad = CheckPathText(path, false)) {
        error = *bad;
        return nullptr;
    }
    if (cache.AssetsLoading.count(path)) {
        error = "it refers back to itself";
        return nullptr;
    }
    static const std::vector<std::string> dataExtensions{".json"};
    const std::vector<std::string>& extensions = loader ? loader->Extensions : dataExtensions;
    std::shared_ptr<Asset> asset;
    bool found = false;
    for (const std::string& extension : extensions) {
        ResolvedResource resolved = Resolve(path, extension);
        if (!resolved.Error.empty()) {
            error = resolved.Error;
            return nullptr;
        }
        if (!resolved.File) continue;
        found = true;
        cache.AssetsLoading.insert(path);
        if (loader) {
            asset = loader->Load(*resolved.File, path, error);
        } else if (auto document = JsonSerializer::ReadFile(*resolved.File, error)) {
            LoadError loadError;
            asset = JsonSerializer::LoadDataAsset(*document, path + extension, loadError);
            if (!asset) error = loadError.ToString();
        }
        cache.AssetsLoading.erase(path);
        break;
    }
    if (!found) {
        error = "no such resource";
        return nullptr;
    }
    if (!asset) return nullptr;
    asset->SetPath(path);
    cache.Assets.emplace(path, asset);
    return asset;
}

} // namespace Engine
