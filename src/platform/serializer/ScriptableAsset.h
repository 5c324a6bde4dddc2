#pragma once
#include "platform/assets/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class FieldVisitor;
class ScriptableAsset;

/// A data asset type: its full type text ("Tarvik.IslandConfig") and how to make a fresh one.
struct ScriptableAssetType {
    std::string Name;
    std::function<std::shared_ptr<ScriptableAsset>()> Create;
};

/// A data asset: a JSON file `{"type": "<type text>", "fields": {...}}` whose fields its Reflect describes,
/// exactly as a component's are (Refs excepted: a data asset has no objects to refer to).
class ScriptableAsset : public Asset {
public:
    virtual const ScriptableAssetType& GetAssetType() const = 0;
    /// Visits every stored field; loading and saving use this one description.
    virtual void Reflect(FieldVisitor& visitor);
    /// Runs once after the fields were loaded from a file.
    virtual void OnLoaded() {}
};

/// Every data asset type, by type text. Filled before main by ENGINE_REGISTER_ASSET lines.
class ScriptableAssetRegistry {
public:
    /// Records a type; a second registration of the same text is an error in the log and is ignored.
    static bool Add(const ScriptableAssetType& type);
    /// The type with this exact text, or nullptr.
    static const ScriptableAssetType* Find(std::string_view name);
};

template <class T> std::function<std::shared_ptr<ScriptableAsset>()> MakeAssetFactory() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        return {};
    } else {
        return [] { return std::shared_ptr<ScriptableAsset>(std::make_shared<T>()); };
    }
}

} // namespace Engine

/// Declares a data asset type inside its class body, with its full type text; it ends in `private:`.
#define ENGINE_ASSET(Class, Text)                                                                                      \
public:                                                                                                                \
    static constexpr std::string_view TypeText = Text;                                                                 \
    static const ::Engine::ScriptableAssetType& StaticAssetType() {                                                    \
        static const ::Engine::ScriptableAssetType type{std::string(Text), ::Engine::MakeAssetFactory<Class>()};       \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::Engine::ScriptableAssetType& GetAssetType() const override {                                               \
        return StaticAssetType();                                                                                      \
    }                                                                                                                  \
                                                                                                                       \
private:

#define ENGINE_ASSET_CONCAT_INNER(a, b) a##b
#define ENGINE_ASSET_CONCAT(a, b) ENGINE_ASSET_CONCAT_INNER(a, b)
/// Registers a data asset type declared with ENGINE_ASSET; put it once in the type's source file.
#define ENGINE_REGISTER_ASSET(Class)                                                                                   \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool ENGINE_ASSET_CONCAT(engineAssetRegistered_, __LINE__) =                                \
        ::Engine::ScriptableAssetRegistry::Add(Class::StaticAssetType());                                              \
    }
