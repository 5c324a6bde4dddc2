#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerEvents.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// What one stored argument of an editor-bound call holds.
enum class ArgumentKind { Number, Bool, Vector, Ref, Refs };
ENGINE_ENUM_NAMES(ArgumentKind, {{ArgumentKind::Number, "Number"},
                                 {ArgumentKind::Bool, "Bool"},
                                 {ArgumentKind::Vector, "Vector"},
                                 {ArgumentKind::Ref, "Ref"},
                                 {ArgumentKind::Refs, "Refs"}})

/// One argument of an editor-bound call, as a scene stores it; only the member of its kind is read.
struct CallArgument {
    ArgumentKind Kind = ArgumentKind::Number;
    float Number = 0;
    bool Bool = false;
    Vector3 Vector{};
    Ref<Component> Target;
    std::vector<Ref<Component>> Targets;

    void Reflect(FieldVisitor& visitor) {
        visitor.Field("kind", Kind);
        visitor.Field("number", Number);
        visitor.Field("bool", Bool);
        visitor.Field("vector", Vector);
        visitor.Field("ref", Target);
        visitor.Field("refs", Targets);
    }
};

/// The operations a component type offers to editor bindings, private ones included: each type lists its own in
/// Component::Operations. A parameter of type const PointerEventData& may only come first; it takes the event of
/// a pointer trigger. Main thread only.
class OperationTable {
public:
    /// What a call passes: the stored arguments and, for pointer triggers, the event.
    struct Call {
        const std::vector<CallArgument>& Arguments;
        const PointerEventData* Event = nullptr;
    };
    struct Entry {
        std::string Name;
        /// Whether the first parameter takes the pointer event.
        bool TakesEvent = false;
        /// The kinds of the stored arguments, in order.
        std::vector<ArgumentKind> Parameters;
        std::function<void(Component&, const Call&)> Invoke;
    };

    /// Offers method under name.
    template <class C, class... P> void Add(std::string name, void (C::*method)(P...)) {
        Entry entry;
        entry.Name = std::move(name);
        using First = std::tuple_element_t<0, std::tuple<P..., void>>;
        entry.TakesEvent = std::is_same_v<std::remove_cvref_t<First>, PointerEventData>;
        (AddKind<P>(entry.Parameters), ...);
        entry.Invoke = [method](Component& component, const Call& call) {
            InvokeWith(static_cast<C&>(component), method, call, std::index_sequence_for<P...>{});
        };
        _entries.push_back(std::move(entry));
    }

    /// The operation with this name, or nullptr.
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries)
            if (entry.Name == name) return &entry;
        return nullptr;
    }

private:
    template <class P> static void AddKind(std::vector<ArgumentKind>& kinds) {
        using T = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<T, PointerEventData>) {
            return;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>) {
            kinds.push_back(ArgumentKind::Number);
        } else if constexpr (std::is_same_v<T, bool>) {
            kinds.push_back(ArgumentKind::Bool);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            kinds.push_back(ArgumentKind::Vector);
        } else if constexpr (std::is_pointer_v<T>) {
            kinds.push_back(ArgumentKind::Ref);
        } else {
            static_assert(Detail::IsVector<T>::value, "an operation takes numbers, bools, vectors, refs or ref lists");
            kinds.push_back(ArgumentKind::Refs);
        }
    }

    // The stored argument at index, counting past the event parameter.
    template <class P> static std::remove_cvref_t<P> Convert(const Call& call, std::size_t& index) {
        using T = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<T, PointerEventData>) {
            return *call.Event;
        } else {
            const CallArgument& argument = call.Arguments[index++];
            if constexpr (std::is_same_v<T, float>) {
                return argument.Number;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return static_cast<std::int32_t>(std::lround(argument.Number));
            } else if constexpr (std::is_same_v<T, bool>) {
                return argument.Bool;
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return argument.Vector;
            } else if constexpr (std::is_pointer_v<T>) {
                return Cast<std::remove_pointer_t<T>>(argument.Target.Get());
            } else {
                T list;
                for (const Ref<Component>& target : argument.Targets)
                    list.emplace_back(Cast<typename T::value_type::Type>(target.Get()));
                return list;
            }
        }
    }

    template <class T> static T* Cast(Component* component) {
        // A reference to an object stands for its first component; its transform and the object itself are
        // reached from there.
        if constexpr (std::is_same_v<T, GameObject>)
            return component ? component->gameObject() : nullptr;
        else if constexpr (std::is_same_v<T, Transform>)
            return component ? component->transform() : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    template <class C, class Method, std::size_t... I>
    static void InvokeWith(C& component, Method method, const Call& call, std::index_sequence<I...>) {
        [[maybe_unused]] std::size_t index = 0;
        // Braced initialisation converts the arguments strictly left to right.
        using Args = std::tuple<std::remove_cvref_t<std::tuple_element_t<I, ParameterTypes<Method>>>...>;
        Args args{Convert<std::tuple_element_t<I, ParameterTypes<Method>>>(call, index)...};
        (component.*method)(std::get<I>(args)...);
    }

    template <class Method> struct ParameterList;
    template <class C, class... P> struct ParameterList<void (C::*)(P...)> { using Type = std::tuple<P...>; };
    template <class Method> using ParameterTypes = typename ParameterList<Method>::Type;

    std::vector<Entry> _entries;
};

} // namespace Engine
