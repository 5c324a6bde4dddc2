#pragma once
#include "core/GenericTools.h"
#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace Tarvik {

/// Helpers over collections of components and objects, in index order.
namespace CollectionTools {
/// Sets the active flag of each component's object.
template <class T> void SetActiveAll(const std::vector<Engine::Ref<T>>& array, bool active) {
    for (const auto& element : array)
        GenericTools::SetActive(element.Get(), active);
}
/// Sets the active flag of each object.
inline void SetActiveAll(const std::vector<Engine::Ref<Engine::GameObject>>& list, bool active) {
    for (const auto& object : list) {
        if (!object) throw std::invalid_argument("CollectionTools.SetActiveAll: missing object");
        object->SetActive(active);
    }
}
/// Empties every slot; the array keeps its length and the objects are left as they are.
template <class T> void Clear(std::vector<Engine::Ref<T>>& list) {
    for (auto& slot : list)
        slot.Reset();
}
/// Destroys each element's object at once, then leaves the caller's array empty.
template <class T> void DestroyArray(std::vector<Engine::Ref<T>>& list) {
    for (const auto& element : list) {
        if (!element) throw std::invalid_argument("CollectionTools.DestroyArray: missing element");
        element->gameObject()->GetScene().DestroyImmediate(element->gameObject());
    }
    list.clear();
}
} // namespace CollectionTools

} // namespace Tarvik
