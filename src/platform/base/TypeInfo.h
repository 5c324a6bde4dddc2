#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;

/// What the engine knows of a component type: its full type text ("Tarvik.PoolTracker") and how to make one.
struct TypeInfo {
    std::string Name;
    /// Makes a fresh, unattached component; empty for abstract types.
    std::function<std::unique_ptr<Component>()> Create;
};

/// Every component type, by type text. Filled before main by ENGINE_REGISTER lines.
class TypeRegistry {
public:
    /// Records a type; a second registration of the same text is an error in the log and is ignored.
    static bool Add(const TypeInfo& info);
    /// The type with this exact text, or nullptr.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();
};

template <class T> std::function<std::unique_ptr<Component>()> MakeFactory() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        return {};
    } else {
        return [] { return std::unique_ptr<Component>(new T()); };
    }
}

} // namespace Engine

/// Declares a component type inside its class body, with its full type text.
#define ENGINE_COMPONENT(Class, Text)                                                                                  \
public:                                                                                                                \
    static constexpr std::string_view TypeText = Text;                                                                 \
    static const ::Engine::TypeInfo& StaticType() {                                                                    \
        static const ::Engine::TypeInfo info{std::string(Text), ::Engine::MakeFactory<Class>()};                       \
        return info;                                                                                                   \
    }                                                                                                                  \
    const ::Engine::TypeInfo& GetType() const override {                                                               \
        return StaticType();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
/// Registers a component type declared with ENGINE_COMPONENT; put it once in the type's source file.
#define ENGINE_REGISTER(Class)                                                                                         \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool ENGINE_CONCAT(engineRegistered_,                                                       \
                                              __LINE__) = ::Engine::TypeRegistry::Add(Class::StaticType());            \
    }
