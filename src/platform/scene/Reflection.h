#pragma once
// The scene's half of reflection: Ref fields to objects and components, and the fields of a component. Include
// this (not only platform/base/FieldVisitor.h) wherever a Ref field is declared or a component's fields are read.
#include "platform/base/FieldVisitor.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

namespace Detail {
// A Ref field of a component: Ref<GameObject> or a Ref to a component type.
template <class T> struct RefFieldOf<Ref<T>> {
    static void Describe(FieldType& type) {
        using R = Ref<T>;
        using Target = std::remove_cv_t<typename std::pointer_traits<decltype(std::declval<R>().Get())>::element_type>;
        static_assert(std::is_same_v<Target, GameObject> || std::is_base_of_v<Component, Target>,
                      "A Ref field refers to a GameObject or a component type");
        type.Kind = FieldKind::Ref;
        type.HasRefs = true;
        type.RefsObject = std::is_same_v<Target, GameObject>;
        type.GetRef = [](const void* value) -> Object* { return static_cast<const R*>(value)->Get(); };
        if constexpr (std::is_same_v<Target, GameObject>) {
            type.SetRef = [](void* value, Object* target) {
                if (!target) {
                    static_cast<R*>(value)->Reset();
                    return true;
                }
                auto* object = dynamic_cast<GameObject*>(target);
                if (!object) return false;
                *static_cast<R*>(value) = R(object);
                return true;
            };
        } else {
            type.AcceptsTransform = std::is_base_of_v<Target, Transform>;
            type.SetRef = [](void* value, Object* target) {
                if (!target) {
                    static_cast<R*>(value)->Reset();
                    return true;
                }
                Target* typed = dynamic_cast<Target*>(target);
                if (!typed)
                    if (auto* object = dynamic_cast<GameObject*>(target))
                        typed = object->template GetComponent<Target>();
                if (!typed) return false;
                *static_cast<R*>(value) = R(typed);
                return true;
            };
        }
    }
};
} // namespace Detail

/// Appends every stored field of a component to out, in Reflect order.
void CollectFields(Component& component, std::vector<FieldSlot>& out);
/// Copies every stored field from one component to another of the same type, then remaps its Refs.
void CopyFields(Component& from, Component& to, const RefRemap& remap);

} // namespace Engine
