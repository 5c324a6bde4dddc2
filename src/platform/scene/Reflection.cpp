/*
 * Lists a component's fields through its own Reflect method and uses two such lists, matched by
 * position, to copy one component onto another and redirect its references.
 */
#include "platform/scene/Reflection.h"

#include "platform/base/SlotCollector.h"

#include <algorithm>
#include <cassert>

namespace Engine {

void CollectFields(Component& component, std::vector<FieldSlot>& out) {
    SlotCollector collector(out);
    component.Reflect(collector);
}

void CopyFields(Component& from, Component& to, const RefRemap& remap) {
    assert(&from.GetType() == &to.GetType() && "CopyFields between components of different types");
    // Instantiate copies thousands of components in a row; the slot lists are reused rather than reallocated.
    thread_local std::vector<FieldSlot> source;
    thread_local std::vector<FieldSlot> target;
    source.clear();
    target.clear();
    CollectFields(from, source);
    CollectFields(to, target);
    assert(source.size() == target.size() && "Reflect named different fields for two components of one type");
    // With asserts compiled out, lists of unequal length are copied only up to the shorter one,
    // which keeps the index in range.
    const std::size_t count = std::min(source.size(), target.size());
    for (std::size_t i = 0; i < count; ++i) {
        const FieldType& type = *source[i].Type;
        assert(&type == target[i].Type && "Reflect named different fields for two components of one type");
        type.Copy(source[i].Value, target[i].Value);
        // The plain copy still refers to the original's parts, so remapping has to follow it.
        if (type.HasRefs) RemapRefs(target[i].Value, type, remap);
    }
}

} // namespace Engine
