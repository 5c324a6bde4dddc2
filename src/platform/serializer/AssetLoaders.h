#pragma once
#include "platform/serializer/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Reads one asset from its file. On failure returns nullptr and says why in error.
using AssetLoadFunction =
    std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string_view resourcePath, std::string& error)>;

/// How one asset type is read: the file extensions tried in order (".png") and the reading function.
struct AssetLoader {
    std::vector<std::string> Extensions;
    AssetLoadFunction Load;
};

/// Per-type asset readers (materials, sprites, meshes, sounds). Types without one are data assets, read from
/// JSON. Register before the first load, typically from a static initialiser in the asset type's source file.
class AssetLoaders {
public:
    /// Records the reader for exactly this type; a later registration replaces an earlier one.
    static bool Register(const std::type_info& type, AssetLoader loader);
    template <class T> static bool Register(std::vector<std::string> extensions, AssetLoadFunction load) {
        return Register(typeid(T), AssetLoader{std::move(extensions), std::move(load)});
    }
    /// The reader for exactly this type, or nullptr.
    static const AssetLoader* Find(const std::type_info& type);
};

} // namespace Engine
