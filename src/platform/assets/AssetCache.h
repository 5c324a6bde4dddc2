#pragma once
#include "platform/assets/Asset.h"
#include "platform/base/Log.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// A resource path resolved to a file: the file when found, else why not (an empty error means "not there").
struct ResolvedResource {
    std::optional<std::filesystem::path> File;
    std::string Error;
};

/// The resource folder and the assets loaded from it, by resource path ("Materials/Grass", relative to the root,
/// without extension). Paths match whole names only and never reach outside the root (no "..", no absolute
/// paths, no symlinks leading out). Every asset loaded is cached until Clear or SetRoot. Each asset type is read
/// by its registered reader (AssetLoaders); the others are data assets, read by the data-asset reader the
/// serializer registers. Main thread only.
class AssetCache {
public:
    /// Changes the resource root and empties the cache (and every cache registered with OnClear).
    static void SetRoot(std::filesystem::path root);
    /// The resource root; by default the source tree's resources folder.
    static const std::filesystem::path& Root();

    /// One asset (T derived from Asset) by path, cached: a shared handle, or null with an error line.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        std::string error;
        auto asset = std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T), error));
        if (!asset && error.empty()) error = "it is of another type";
        if (!asset) Log::Error("Cannot load asset '" + std::string(path) + "': " + error);
        return asset;
    }
    /// An asset of the given type (or a derived one) by path, cached. nullptr with error set when missing or
    /// refused.
    static std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type, std::string& error);

    /// The file a resource path names with this extension (".json"), checked to lie inside the root.
    static ResolvedResource Resolve(std::string_view path, std::string_view extension);
    /// Why the written form of a resource path is refused (absolute, "..", empty parts), or nullopt when it is
    /// fine; an empty path is fine only when allowEmpty is set.
    static std::optional<std::string> CheckPath(std::string_view path, bool allowEmpty);
    /// Whether an existing file or folder really lies inside the root, symlinks followed.
    static bool InsideRoot(const std::filesystem::path& file);

    /// Forgets every cached asset, after running the OnClear functions.
    static void Clear();
    /// Registers a function that forgets a cache built on top of this one (the serializer's templates); it runs
    /// on every Clear and SetRoot.
    static void OnClear(std::function<void()> clear);
};

} // namespace Engine
