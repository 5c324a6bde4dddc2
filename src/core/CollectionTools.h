#pragma once
#include "core/GenericTools.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tarvik {

/// Helpers over collections of components and objects, in index order. A list with a missing element (an empty
/// slot of the data, or an object destroyed since) is bad data: it is reported with an error line and the call
/// changes nothing.
namespace CollectionTools {
namespace Detail {
template <class T> bool AllPresent(const std::vector<Engine::Ref<T>>& list, const char* what) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Engine::Log::Error(std::string("CollectionTools::") + what + ": element " + std::to_string(i) +
                               " is missing; nothing was changed");
            return false;
        }
    }
    return true;
}
} // namespace Detail

/// Sets the active flag of each component's object.
template <class T> void SetActiveAll(const std::vector<Engine::Ref<T>>& array, bool active) {
    if (!Detail::AllPresent(array, "SetActiveAll")) return;
    for (const auto& element : array)
        GenericTools::SetActive(element.Get(), active);
}
/// Sets the active flag of each object.
inline void SetActiveAll(const std::vector<Engine::Ref<Engine::GameObject>>& list, bool active) {
    if (!Detail::AllPresent(list, "SetActiveAll")) return;
    for (const auto& object : list)
        object->SetActive(active);
}
/// Empties every slot; the array keeps its length and the objects are left as they are.
template <class T> void Clear(std::vector<Engine::Ref<T>>& list) {
    for (auto& slot : list)
        slot.Reset();
}
/// Destroys each element's object at once, then leaves the caller's array empty.
template <class T> void DestroyArray(std::vector<Engine::Ref<T>>& list) {
    if (!Detail::AllPresent(list, "DestroyArray")) return;
    // An element may go with an earlier one (a child of its object), so each is tested again on its turn.
    for (const auto& element : list)
        if (element) element->gameObject()->GetScene().DestroyImmediate(element->gameObject());
    list.clear();
}
} // namespace CollectionTools

} // namespace Tarvik
