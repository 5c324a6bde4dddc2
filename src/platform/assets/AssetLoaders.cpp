/*
 * Keeps the readers that AssetCache looks up: a table by exact type and one fallback for data
 * assets. Both are function-local statics built at the first call, so static initialisers in other
 * source files can register in whatever order they run.
 */
#include "platform/assets/AssetLoaders.h"

#include <fstream>
#include <sstream>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {
std::unordered_map<std::type_index, AssetLoader>& Loaders() {
    static std::unordered_map<std::type_index, AssetLoader> loaders;
    return loaders;
}

std::optional<AssetLoader>& DataAssetReader() {
    static std::optional<AssetLoader> reader;
    return reader;
}
} // namespace

std::optional<std::string> AssetLoaders::ReadText(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it gives an empty string rather than
    // an error.
    if (!in) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    return text.str();
}

bool AssetLoaders::Register(const std::type_info& type, AssetLoader loader) {
    Loaders()[std::type_index(type)] = std::move(loader);
    return true;
}

const AssetLoader* AssetLoaders::Find(const std::type_info& type) {
    auto found = Loaders().find(std::type_index(type));
    return found == Loaders().end() ? nullptr : &found->second;
}

bool AssetLoaders::RegisterDataAssetReader(AssetLoader loader) {
    DataAssetReader() = std::move(loader);
    return true;
}

const AssetLoader* AssetLoaders::FindDataAssetReader() {
    return DataAssetReader() ? &*DataAssetReader() : nullptr;
}

} // namespace Engine
