/*
 * Turns resource paths into files below one root folder and keeps each loaded asset for later
 * calls. LoadAsset goes from the cache to the check of the written path, then picks a reader and
 * tries its extensions through Resolve, which looks at the text first and at the real location on
 * disk last. All of it works on one State object without a lock, so calls must stay on one thread.
 */
#include "platform/assets/AssetCache.h"

#include "platform/assets/AssetLoaders.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;

namespace {
struct Cache {
    fs::path Root = TARVIK_SOURCE_RESOURCES;
    std::unordered_map<std::string, std::shared_ptr<Asset>> Assets;
    std::set<std::string> AssetsLoading;
    std::vector<std::function<void()>> ClearFunctions;
};

Cache& State() {
    static Cache cache;
    return cache;
}
} // namespace

void AssetCache::SetRoot(fs::path root) {
    // Assets are keyed by path alone, so entries read under the old root would otherwise answer
    // for the new one.
    Clear();
    State().Root = std::move(root);
}

const fs::path& AssetCache::Root() {
    return State().Root;
}

void AssetCache::Clear() {
    Cache& cache = State();
    // The functions stay registered for the next Clear. None of them may call OnClear, since
    // growing the vector would invalidate this loop.
    for (const auto& clear : cache.ClearFunctions)
        clear();
    cache.Assets.clear();
}

void AssetCache::OnClear(std::function<void()> clear) {
    State().ClearFunctions.push_back(std::move(clear));
}

// Checks the written form before touching the disk: relative, '/'-separated, no empty, "." or ".." parts.
std::optional<std::string> AssetCache::CheckPath(std::string_view path, bool allowEmpty) {
    if (path.empty()) return allowEmpty ? std::nullopt : std::optional<std::string>("an empty resource path");
    // The file system would cut the path at a NUL and find another file than the one named.
    if (path.find('\0') != std::string_view::npos) return std::string("a resource path holding a NUL character");
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return "'" + std::string(path) + "' is not a relative resource path";
    std::size_t start = 0;
    // The "<=" lets a trailing slash yield one last empty part: for "a/" the second round starts
    // at 2, the size, and the path is refused.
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
bool AssetCache::InsideRoot(const fs::path& file) {
    std::error_code error;
    const fs::path root = fs::canonical(State().Root, error);
    if (error) return false;
    const fs::path real = fs::canonical(file, error);
    if (error) return false;
    // Comparing whole path components keeps "/data/res2" out of the root "/data/res"; a plain text
    // prefix would let it in.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

ResolvedResource AssetCache::Resolve(std::string_view path, std::string_view extension) {
    ResolvedResource resolved;
    if (auto bad = CheckPath(path, false)) {
        resolved.Error = *bad;
        return resolved;
    }
    fs::path file = State().Root / (std::string(path) + std::string(extension));
    std::error_code error;
    // A missing file returns with File and Error both empty, which makes LoadAsset try the next
    // extension.
    if (!fs::is_regular_file(file, error)) return resolved;
    if (!InsideRoot(file)) {
        resolved.Error = "'" + std::string(path) + "' leads outside the resource root";
        return resolved;
    }
    resolved.File = std::move(file);
    return resolved;
}

std::shared_ptr<Asset> AssetCache::LoadAsset(std::string_view pathText, const std::type_info& type,
                                             std::string& error) {
    Cache& cache = State();
    const std::string path(pathText);
    // The requested type is not compared here; a cached asset of another type becomes null in the
    // cast in Load.
    if (auto cached = cache.Assets.find(path); cached != cache.Assets.end()) return cached->second;
    if (auto bad = CheckPath(path, false)) {
        error = *bad;
        return nullptr;
    }
    if (cache.AssetsLoading.count(path)) {
        error = "it refers back to itself";
        return nullptr;
    }
    const AssetLoader* loader = AssetLoaders::Find(type);
    if (!loader) loader = AssetLoaders::FindDataAssetReader();
    if (!loader) {
        error = "no reader for data assets is registered (the serializer registers it)";
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    bool found = false;
    for (const std::string& extension : loader->Extensions) {
        ResolvedResource resolved = Resolve(path, extension);
        if (!resolved.Error.empty()) {
            error = resolved.Error;
            return nullptr;
        }
        if (!resolved.File) continue;
        found = true;
        // A reader may load further assets. While the path is in this set, a chain from A to B and
        // back to A ends in an error instead of endless recursion.
        cache.AssetsLoading.insert(path);
        asset = loader->Load(*resolved.File, path, error);
        cache.AssetsLoading.erase(path);
        // The first extension with a file decides. If its reader fails, later ones are not tried
        // and nothing is cached, so the next call reads again.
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
