#pragma once
// The base half of reflection: field kinds, enumeration names, the field visitor and field types. What needs the
// scene (Ref fields, a component's fields) is in platform/scene/Reflection.h.
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Asset;
struct FieldType;

/// What a stored field holds. Lists and maps hold further fields; structs are types with a Reflect member.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Enum,
    Ref,
    Asset,
    List,
    Map,
    Struct
};

/// The short word files and messages use for a kind ("int", "list", ...).
const char* ToString(FieldKind kind);

/// One named value of an enumeration.
struct EnumEntry {
    std::int64_t Value;
    std::string Name;
};
using EnumTable = std::vector<EnumEntry>;

/// The names of an enumeration's values, in the order given; use ENGINE_ENUM_NAMES rather than calling this.
template <class E> EnumTable MakeEnumTable(std::initializer_list<std::pair<E, std::string_view>> entries) {
    EnumTable table;
    table.reserve(entries.size());
    for (const auto& [value, name] : entries)
        table.push_back({static_cast<std::int64_t>(value), std::string(name)});
    return table;
}

/// Receives every stored field of a component, data asset or struct, in the order its Reflect names them.
/// Loading, saving, cloning and the island tool are all visitors; a saving visitor never writes to the value.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    /// One stored field of any supported kind; the type is worked out at compile time.
    template <class T> void Field(std::string_view name, T& value);

    /// The type-erased form of Field. The name is only valid during the call; value points at the member.
    virtual void Visit(std::string_view name, void* value, const FieldType& type) = 0;
};

/// What the serializer, the cloner and the island tool know about one stored C++ type. One static instance
/// per type (see FieldTypeOf); only the members of its kind are set.
struct FieldType {
    FieldKind Kind = FieldKind::Bool;
    /// True when a value of this type may hold a Ref (directly or inside a list, map or struct).
    bool HasRefs = false;
    /// Assigns one value to another of the same type.
    void (*Copy)(const void* from, void* to) = nullptr;

    // Enum: the names, and the value as a 64-bit number within the underlying type's range.
    const EnumTable* Names = nullptr;
    std::int64_t (*GetEnum)(const void* value) = nullptr;
    void (*SetEnum)(void* value, std::int64_t number) = nullptr;
    std::int64_t EnumMin = 0;
    std::int64_t EnumMax = 0;

    // Ref: Ref<GameObject> (RefsObject) or a Ref to a component type.
    bool RefsObject = false;
    /// Whether an object's own transform satisfies the handle (Ref<Transform>, Ref<Component>).
    bool AcceptsTransform = false;
    /// The live target, or nullptr.
    Object* (*GetRef)(const void* value) = nullptr;
    /// Points the handle at a target; a GameObject given to a component handle means its first component of
    /// that type. Returns false, leaving the handle unchanged, when the target has no fitting type.
    bool (*SetRef)(void* value, Object* target) = nullptr;

    // Asset: std::shared_ptr<T> with T derived from Asset.
    const std::type_info* AssetType = nullptr;
    const Asset* (*GetAsset)(const void* value) = nullptr;
    /// Stores an asset; returns false, leaving the handle unchanged, when it is of another type.
    bool (*SetAsset)(void* value, const std::shared_ptr<Asset>& asset) = nullptr;

    // List: std::vector of Element. Map: Key to Element.
    const FieldType* Element = nullptr;
    const FieldType* Key = nullptr;
    std::size_t (*Size)(const void* value) = nullptr;
    void (*Resize)(void* value, std::size_t size) = nullptr;
    void* (*At)(void* value, std::size_t index) = nullptr;
    /// Map only: whether the container keeps its keys in order (std::map) or not (unordered_map).
    bool OrderedKeys = false;
    void (*Clear)(void* value) = nullptr;
    /// Map only: calls visit for every entry, in the container's order.
    void (*ForEach)(void* value, const std::function<void(const void* key, void* mapped)>& visit) = nullptr;
    /// Map only: fills a fresh key, inserts it and returns its mapped value for filling in place (node
    /// addresses stay put). Returns nullptr when fillKey fails or, with duplicate set, when the key exists.
    void* (*Emplace)(void* value, const std::function<bool(void* key)>& fillKey, bool& duplicate) = nullptr;

    // Struct: a type with a `void Reflect(FieldVisitor&)` member.
    void (*Reflect)(void* value, FieldVisitor& visitor) = nullptr;
};

/// A key and a value, for lists of pairs; maps are stored in this same form.
template <class K, class V> struct KeyValue {
    K Key{};
    V Value{};
    void Reflect(FieldVisitor& visitor) {
        visitor.Field("key", Key);
        visitor.Field("value", Value);
    }
    bool operator==(const KeyValue&) const = default;
};

/// The description of a stored type; a compile error names types that cannot be stored.
template <class T> const FieldType& FieldTypeOf();

namespace Detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T> struct IsOrderedMap : std::false_type {};
template <class K, class V, class C, class A> struct IsOrderedMap<std::map<K, V, C, A>> : std::true_type {};

// How a Ref field is stored; defined for every Ref<T> by platform/scene/Reflection.h, which a file declaring a Ref
// field includes (a Ref refers to a GameObject or a component, both of the scene).
template <class R> struct RefFieldOf;

template <class T>
concept Reflectable = requires(T& value, FieldVisitor& visitor) {
    value.Reflect(visitor);
};
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EngineEnumNames(static_cast<E*>(nullptr));
};

template <class T> void CopyAs(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Tells whether any field of a struct may hold a Ref; used once per struct type.
class RefProbe final : public FieldVisitor {
public:
    bool Found = false;
    void Visit(std::string_view, void*, const FieldType& type) override { Found = Found || type.HasRefs; }
};

template <class T> FieldType MakeFieldType() {
    FieldType type;
    type.Copy = &CopyAs<T>;
    if constexpr (std::is_same_v<T, bool>) {
        type.Kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        type.Kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        type.Kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.Kind = FieldKind::String;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        type.Kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        type.Kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        type.Kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<T, Color>) {
        type.Kind = FieldKind::Color;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "An enumeration field needs ENGINE_ENUM_NAMES(Enum, {...}) in its namespace");
        using Under = std::underlying_type_t<T>;
        static_assert(sizeof(Under) < 8 || std::is_signed_v<Under>, "64-bit unsigned enumerations are not stored");
        type.Kind = FieldKind::Enum;
        type.Names = &EngineEnumNames(static_cast<T*>(nullptr));
        type.GetEnum = [](const void* value) {
            return static_cast<std::int64_t>(static_cast<Under>(*static_cast<const T*>(value)));
        };
        type.SetEnum = [](void* value, std::int64_t number) {
            *static_cast<T*>(value) = static_cast<T>(static_cast<Under>(number));
        };
        type.EnumMin = static_cast<std::int64_t>(std::numeric_limits<Under>::min());
        type.EnumMax = static_cast<std::int64_t>(std::numeric_limits<Under>::max());
    } else if constexpr (IsRef<T>::value) {
        RefFieldOf<T>::Describe(type);
    } else if constexpr (IsSharedPtr<T>::value) {
        using Target = typename T::element_type;
        static_assert(std::is_base_of_v<Asset, Target>,
                      "A shared_ptr field holds an asset (a type derived from Asset)");
        type.Kind = FieldKind::Asset;
        type.AssetType = &typeid(Target);
        type.GetAsset = [](const void* value) -> const Asset* { return static_cast<const T*>(value)->get(); };
        type.SetAsset = [](void* value, const std::shared_ptr<Asset>& asset) {
            auto typed = std::dynamic_pointer_cast<Target>(asset);
            if (asset && !typed) return false;
            *static_cast<T*>(value) = std::move(typed);
            return true;
        };
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        static_assert(!std::is_same_v<Element, bool>, "std::vector<bool> cannot be stored; use std::vector<int>");
        type.Kind = FieldKind::List;
        type.Element = &FieldTypeOf<Element>();
        type.HasRefs = type.Element->HasRefs;
        type.Size = [](const void* value) { return static_cast<const T*>(value)->size(); };
        type.Resize = [](void* value, std::size_t size) { static_cast<T*>(value)->resize(size); };
        type.At = [](void* value, std::size_t index) -> void* { return &(*static_cast<T*>(value))[index]; };
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        using Mapped = typename T::mapped_type;
        static_assert(!IsRef<Key>::value && !IsSharedPtr<Key>::value,
                      "A map key is a plain value, never a Ref or an asset");
        type.Kind = FieldKind::Map;
        type.Key = &FieldTypeOf<Key>();
        type.Element = &FieldTypeOf<Mapped>();
        type.HasRefs = type.Element->HasRefs;
        type.OrderedKeys = IsOrderedMap<T>::value;
        type.Size = [](const void* value) { return static_cast<const T*>(value)->size(); };
        type.Clear = [](void* value) { static_cast<T*>(value)->clear(); };
        type.ForEach = [](void* value, const std::function<void(const void*, void*)>& visit) {
            for (auto& [key, mapped] : *static_cast<T*>(value))
                visit(&key, &mapped);
        };
        type.Emplace = [](void* value, const std::function<bool(void*)>& fillKey, bool& duplicate) -> void* {
            duplicate = false;
            Key key{};
            if (!fillKey(&key)) return nullptr;
            auto [at, inserted] = static_cast<T*>(value)->try_emplace(std::move(key));
            if (!inserted) {
                duplicate = true;
                return nullptr;
            }
            return &at->second;
        };
    } else if constexpr (Reflectable<T>) {
        static_assert(!std::is_base_of_v<Object, T>,
                      "An object or component is never a field value; store a Ref to it");
        static_assert(std::is_default_constructible_v<T>, "A struct field needs a default constructor");
        type.Kind = FieldKind::Struct;
        type.Reflect = [](void* value, FieldVisitor& visitor) { static_cast<T*>(value)->Reflect(visitor); };
        T probe{};
        RefProbe refs;
        probe.Reflect(refs);
        type.HasRefs = refs.Found;
    } else {
        static_assert(sizeof(T) == 0, "This type cannot be a stored field");
    }
    return type;
}
} // namespace Detail

template <class T> const FieldType& FieldTypeOf() {
    static const FieldType type = Detail::MakeFieldType<T>();
    return type;
}

template <class T> void FieldVisitor::Field(std::string_view name, T& value) {
    Visit(name, &value, FieldTypeOf<std::remove_cv_t<T>>());
}

/// One stored field found by CollectFields. Name points into the Reflect code's own text (normally a literal).
struct FieldSlot {
    std::string_view Name;
    void* Value;
    const FieldType* Type;
};

/// Appends every stored field of a struct value of this type.
void CollectFields(void* value, const FieldType& structType, std::vector<FieldSlot>& out);

/// Originals to copies: objects, their transforms and their components.
using RefRemap = std::unordered_map<const Object*, Object*>;

/// Points every Ref inside a value whose target appears in remap at the mapped copy; other Refs are left alone.
void RemapRefs(void* value, const FieldType& type, const RefRemap& remap);

} // namespace Engine

/// Names an enumeration's values for files and tools, e.g.
/// `ENGINE_ENUM_NAMES(Biome, {{Biome::Grass, "Grass"}, {Biome::Sand, "Sand"}})`.
/// Put it in the enumeration's own namespace, after the enumeration; inside a class body prefix it with `friend`.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                                                   \
    inline const ::Engine::EnumTable& EngineEnumNames(Enum*) {                                                         \
        static const ::Engine::EnumTable table = ::Engine::MakeEnumTable<Enum>(__VA_ARGS__);                           \
        return table;                                                                                                  \
    }
