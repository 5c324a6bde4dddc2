#pragma once
#include "platform/assets/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Reads one asset from its file. On failure returns nullptr and says why in error.
using AssetLoadFunction = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                               std::string_view resourcePath, std::string& error)>;

/// How one asset type is read: the file extensions tried in order (".png") and the reading function.
struct AssetLoader {
    std::vector<std::string> Extensions;
    AssetLoadFunction Load;
};

/// Per-type asset readers (materials, sprites, meshes, sounds). Types without one are data assets, read by the
/// data-asset reader. Register before the first load, typically from a static initialiser in the asset type's source
/// file.
class AssetLoaders {
public:
    /// Records the reader for exactly this type; a later registration replaces an earlier one.
    static bool Register(const std::type_info& type, AssetLoader loader);
    template <class T> static bool Register(std::vector<std::string> extensions, AssetLoadFunction load) {
        return Register(typeid(T), AssetLoader{std::move(extensions), std::move(load)});
    }
    /// A reader for assets kept as text files: parse gets the resource path and the whole file's text.
    template <class T, class Parse> static bool RegisterText(std::vector<std::string> extensions, Parse parse) {
        return Register<T>(std::move(extensions), [parse](const std::filesystem::path& file,
                                                          std::string_view resourcePath, std::string& error) {
            std::optional<std::string> text = ReadText(file, error);
            if (!text) return std::shared_ptr<Asset>();
            return std::shared_ptr<Asset>(parse(std::string(resourcePath), *text, error));
        });
    }
    /// The whole file as text, or nullopt with error set.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error);
    /// The reader for exactly this type, or nullptr.
    static const AssetLoader* Find(const std::type_info& type);

    /// Records the reader of data assets, the types without a reader of their own (the serializer registers its
    /// JSON reader here, so that nothing below it needs to include it).
    static bool RegisterDataAssetReader(AssetLoader loader);
    /// The reader of data assets, or nullptr when none is registered.
    static const AssetLoader* FindDataAssetReader();
};

} // namespace Engine
