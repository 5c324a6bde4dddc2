/*
 * Keeps one table from an asset's exact type to its reader. It is built on first use, so static
 * initialisers can register whatever order their source files are initialised in.
 */
#include "platform/serializer/AssetLoaders.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {
std::unordered_map<std::type_index, AssetLoader>& Loaders() {
    static std::unordered_map<std::type_index, AssetLoader> loaders;
    return loaders;
}
} // namespace

bool AssetLoaders::Register(const std::type_info& type, AssetLoader loader) {
    Loaders()[std::type_index(type)] = std::move(loader);
    return true;
}

const AssetLoader* AssetLoaders::Find(const std::type_info& type) {
    auto found = Loaders().find(std::type_index(type));
    return found == Loaders().end() ? nullptr : &found->second;
}

} // namespace Engine
