/*
 * Maps type texts to data asset types, filled by Add and searched by Find.
 */
#include "platform/serializer/ScriptableAsset.h"

#include "platform/base/Log.h"

#include <unordered_map>

namespace Engine {
namespace {
// A function-local static, so the map exists even when another source file registers first. Keys
// are views into each type's Name, so registered types must stay alive and unchanged.
std::unordered_map<std::string_view, const ScriptableAssetType*>& Types() {
    static std::unordered_map<std::string_view, const ScriptableAssetType*> types;
    return types;
}
} // namespace

void ScriptableAsset::Reflect(FieldVisitor&) {}

bool ScriptableAssetRegistry::Add(const ScriptableAssetType& type) {
    auto [at, inserted] = Types().emplace(type.Name, &type);
    // Adding the same type object again returns false without an error.
    if (!inserted && at->second != &type) Log::Error("Data asset type registered twice: " + type.Name);
    return inserted;
}

const ScriptableAssetType* ScriptableAssetRegistry::Find(std::string_view name) {
    auto found = Types().find(name);
    return found == Types().end() ? nullptr : found->second;
}

} // namespace Engine
