/*
 * Walks stored values through their type descriptions and points Refs at copies instead of
 * originals. RemapRefs recurses through list elements and map values, and hands structs to
 * RemapStruct, which gathers the members with CollectFields and calls RemapRefs again on those
 * that may hold a Ref. Everything is changed in place.
 */
#include "platform/base/FieldVisitor.h"

#include "platform/base/SlotCollector.h"

#include <cassert>

namespace Engine {
namespace {
void RemapStruct(void* value, const FieldType& type, const RefRemap& remap) {
    std::vector<FieldSlot> slots;
    // Each slot points at the member inside value, so remapping a slot changes the struct itself.
    CollectFields(value, type, slots);
    for (const FieldSlot& slot : slots)
        if (slot.Type->HasRefs) RemapRefs(slot.Value, *slot.Type, remap);
}
} // namespace

const char* ToString(FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int:
        return "int";
    case FieldKind::Float:
        return "float";
    case FieldKind::String:
        return "string";
    case FieldKind::Vector2:
        return "Vector2";
    case FieldKind::Vector3:
        return "Vector3";
    case FieldKind::Quaternion:
        return "Quaternion";
    case FieldKind::Color:
        return "Color";
    case FieldKind::Enum:
        return "enum";
    case FieldKind::Ref:
        return "ref";
    case FieldKind::Asset:
        return "asset";
    case FieldKind::List:
        return "list";
    case FieldKind::Map:
        return "map";
    case FieldKind::Struct:
        return "struct";
    }
    return "?";
}

void CollectFields(void* value, const FieldType& structType, std::vector<FieldSlot>& out) {
    assert(structType.Kind == FieldKind::Struct && "CollectFields on a value that is not a struct");
    SlotCollector collector(out);
    structType.Reflect(value, collector);
}

void RemapRefs(void* value, const FieldType& type, const RefRemap& remap) {
    // Ends the walk early: a list of ints returns here without its elements being visited.
    if (!type.HasRefs) return;
    switch (type.Kind) {
    case FieldKind::Ref: {
        Object* target = type.GetRef(value);
        if (!target) return;
        auto found = remap.find(target);
        // With a remap of A to A2, a Ref to A becomes A2, while a Ref to B is not found and stays
        // on B.
        if (found != remap.end()) type.SetRef(value, found->second);
        return;
    }
    case FieldKind::List: {
        const std::size_t size = type.Size(value);
        for (std::size_t i = 0; i < size; ++i)
            RemapRefs(type.At(value, i), *type.Element, remap);
        return;
    }
    case FieldKind::Map:
        // Keys are skipped because a map key can never be a Ref.
        type.ForEach(value, [&](const void*, void* mapped) { RemapRefs(mapped, *type.Element, remap); });
        return;
    case FieldKind::Struct:
        RemapStruct(value, type, remap);
        return;
    default:
        return;
    }
}

} // namespace Engine
