/*
 * Turns live objects, their reflected fields and data assets into JSON documents, and writes such
 * a document to disk. Saving objects takes two passes over one tree: the first numbers the objects
 * that references point to, the second writes the tree and turns each reference into its number.
 * The numbering must therefore come first, and both passes must skip the same dead objects and
 * components. Field values pass through a visitor and a value converter that call each other and
 * share one writer with its id table. Dumps reuse this but number everything and write a flat
 * list.
 */
#include "platform/serializer/JsonSerializer.h"

#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <unordered_set>

// The saving half of JsonSerializer: objects, templates and data assets written as JSON. The loading half is
// JsonLoading.cpp.

namespace Engine {
namespace {
using json = nlohmann::json;

// Floats are written with the shortest text that reads back as the same float, so 0.1f stays "0.1" in files.
double FloatForJson(float value) {
    // The shortest text of a float is far below 32 characters, so there is always room for the
    // terminator that strtod needs.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    if (error != std::errc()) return static_cast<double>(value);
    *end = '\0';
    // Parsing the text as a double gives the double nearest to 0.1. A direct cast of 0.1f would
    // keep the float's rounding error and print as 0.10000000149011612.
    return std::strtod(text, nullptr);
}

const std::string& TypeTextOf(const Object* target) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string object = "GameObject";
    if (auto* component = dynamic_cast<const Component*>(target)) return component->GetType().Name;
    return object;
}

// Every Ref target inside a value, so that the writer knows which objects need an id before it writes.
void ForEachRef(void* value, const FieldType& type, const std::function<void(Object*)>& visit) {
    // Skips whole lists, maps and structs whose type cannot hold a Ref, so large plain data is not
    // walked.
    if (!type.HasRefs) return;
    switch (type.Kind) {
    case FieldKind::Ref:
        if (Object* target = type.GetRef(value)) visit(target);
        return;
    case FieldKind::List:
        for (std::size_t i = 0; i < type.Size(value); ++i)
            ForEachRef(type.At(value, i), *type.Element, visit);
        return;
    case FieldKind::Map:
        type.ForEach(value, [&](const void*, void* mapped) { ForEachRef(mapped, *type.Element, visit); });
        return;
    case FieldKind::Struct: {
        std::vector<FieldSlot> slots;
        CollectFields(value, type, slots);
        for (const FieldSlot& slot : slots)
            ForEachRef(slot.Value, *slot.Type, visit);
        return;
    }
    default:
        return;
    }
}

// A Ref to a transform is written as a Ref to its object: a transform has no entry of its own in a file.
const Object* RefTarget(const Object* target) {
    // Both the collecting pass and the lookup in Value go through this mapping. If just one did,
    // references to transforms would miss their id and be written as null.
    if (auto* transform = dynamic_cast<const Transform*>(target)) return transform->gameObject();
    return target;
}

// Holds the ids for one document. Prepare must run before ObjectJson, and PrepareAll before
// DumpTree, because both writers look ids up and never create them.
class Writer {
public:
    explicit Writer(const LocalIds* given) : _given(given) {}

    // Gives ids to the objects that are both inside the saved trees and the target of some Ref.
    // Objects nobody refers to stay without an id, even when the caller supplied one.
    void Prepare(const std::vector<const GameObject*>& roots) {
        std::vector<const Engine::Object*> order;
        for (const GameObject* root : roots)
            Collect(root, order);
        std::unordered_set<const Engine::Object*> referenced;
        for (const GameObject* root : roots)
            CollectRefs(root, referenced);
        // New ids start above the highest given one, so they cannot collide with it: given ids 3
        // and 7 make the first new id 8. Without given ids, numbering starts at 1.
        std::int64_t next = 1;
        if (_given)
            for (const auto& [object, id] : *_given)
                next = std::max(next, id + 1);
        // Walks the ordered list, not the unordered set, so that the same tree gets the same
        // numbers on every save. A referenced object outside the trees is not in this list and so
        // gets no id.
        for (const Engine::Object* object : order) {
            if (!referenced.count(object)) continue;
            // The empty iterator is just a placeholder for when no ids were given; the test below
            // checks _given first and never compares it.
            auto given = _given ? _given->find(object) : LocalIds::const_iterator{};
            if (_given && given != _given->end())
                _ids.emplace(object, given->second);
            else
                _ids.emplace(object, next++);
        }
    }

    // Writes one object with its children nested inside it. Values equal to their default are left
    // out, so a missing key means the default: no "layer" means 0, no "active" means true.
    json ObjectJson(const GameObject& object) {
        json out = json::object();
        out["name"] = object.Name();
        if (object.Tag() != "Untagged") out["tag"] = object.Tag();
        if (object.Layer() != 0) out["layer"] = object.Layer();
        if (!object.ActiveSelf()) out["active"] = false;
        if (auto id = _ids.find(&object); id != _ids.end()) out["id"] = id->second;
        const Transform* transform = object.transform();
        json placement = json::object();
        const Vector3 position = transform->LocalPosition();
        const Quaternion rotation = transform->LocalRotation();
        const Vector3 scale = transform->LocalScale();
        if (position != Vector3{}) placement["position"] = Floats(&position.x, 3);
        // Compares the components exactly with the identity (0, 0, 0, 1). A rotation of (0, 0, 0,
        // -1) turns nothing either, but is still written.
        if (!(rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1))
            placement["rotation"] = Floats(&rotation.x, 4);
        if (scale != Vector3{1, 1, 1}) placement["scale"] = Floats(&scale.x, 3);
        if (!placement.empty()) out["transform"] = std::move(placement);
        json components = json::array();
        for (const auto& component : object.Components()) {
            if (!component->IsAlive()) continue;
            json entry = json::object();
            entry["type"] = component->GetType().Name;
            if (auto id = _ids.find(component.get()); id != _ids.end()) entry["id"] = id->second;
            if (!component->Enabled()) entry["enabled"] = false;
            // Must be set before FieldsOf, since warnings raised while converting the fields use
            // it to name the object and component.
            Where = object.Name() + " " + component->GetType().Name;
            // The void pointer is made from a Component pointer and must be cast back to exactly
            // that type, not to a derived one.
            json fields =
                FieldsOf(component.get(), [](void* c, FieldVisitor& v) { static_cast<Component*>(c)->Reflect(v); });
            if (!fields.empty()) entry["fields"] = std::move(fields);
            components.push_back(std::move(entry));
        }
        if (!components.empty()) out["components"] = std::move(components);
        json children = json::array();
        for (const Transform* child : transform->Children())
            if (child->gameObject()->IsAlive()) children.push_back(ObjectJson(*child->gameObject()));
        if (!children.empty()) out["children"] = std::move(children);
        return out;
    }

    // Dumps give every object and component an id, so that every reference in them can be followed.
    void PrepareAll(const std::vector<const GameObject*>& roots) {
        std::vector<const Engine::Object*> order;
        for (const GameObject* root : roots)
            Collect(root, order);
        std::int64_t next = 1;
        for (const Engine::Object* object : order)
            _ids.emplace(object, next++);
    }

    // Appends the object and then its live descendants to one flat array, parents before children;
    // the path keeps the hierarchy, as in "A/B" for B under A. Unlike ObjectJson it writes default
    // values too.
    void DumpTree(const GameObject& object, const std::string& parentPath, const JsonSerializer::DumpExtra& extra,
                  json& out) {
        const std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
        const Transform* transform = object.transform();
        json entry = json::object();
        // at() throws for an object without an id, so this walk may visit only what PrepareAll
        // collected. The IsAlive checks here and in Collect have to stay the same.
        entry["id"] = _ids.at(&object);
        entry["path"] = path;
        entry["activeSelf"] = object.ActiveSelf();
        entry["activeInHierarchy"] = object.ActiveInHierarchy();
        // Position, angles and scale are the world values here; just localPosition is relative to
        // the parent.
        const Vector3 position = transform->Position();
        const Vector3 euler = transform->EulerAngles();
        const Vector3 scale = transform->LossyScale();
        const Vector3 local = transform->LocalPosition();
        entry["position"] = Floats(&position.x, 3);
        entry["euler"] = Floats(&euler.x, 3);
        entry["scale"] = Floats(&scale.x, 3);
        entry["localPosition"] = Floats(&local.x, 3);
        json components = json::array();
        for (const auto& component : object.Components()) {
            if (!component->IsAlive()) continue;
            json item = json::object();
            item["type"] = component->GetType().Name;
            item["id"] = _ids.at(component.get());
            item["enabled"] = component->Enabled();
            Where = path + " " + component->GetType().Name;
            item["fields"] =
                FieldsOf(component.get(), [](void* c, FieldVisitor& v) { static_cast<Component*>(c)->Reflect(v); });
            item["state"] = FieldsOf(component.get(),
                                     [](void* c, FieldVisitor& v) { static_cast<Component*>(c)->ReflectState(v); });
            components.push_back(std::move(item));
        }
        entry["components"] = std::move(components);
        // Runs when the entry is complete but not yet appended, so the callback can add keys or
        // replace the ones above.
        if (extra) extra(object, entry);
        out.push_back(std::move(entry));
        for (const Transform* child : transform->Children())
            if (child->gameObject()->IsAlive()) DumpTree(*child->gameObject(), path, extra, out);
    }

    json FieldsOf(void* owner, void (*reflect)(void*, FieldVisitor&));
    json Value(void* value, const FieldType& type);

    // Reads count values in a row starting at first, so the members of the vector, quaternion or
    // color must lie next to each other in declaration order.
    template <class V> static json Floats(const V* first, std::size_t count) {
        json out = json::array();
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(FloatForJson(first[i]));
        return out;
    }

    // Context for warnings, set by whoever calls FieldsOf. Nested structs and lists leave it
    // unchanged, so a warning names the owning component or asset and not the field.
    std::string Where;

private:
    // Lists an object, its live components, then its live children depth first; this order decides
    // the numbering. The root itself is not tested for being alive.
    void Collect(const GameObject* object, std::vector<const Engine::Object*>& order) {
        order.push_back(object);
        for (const auto& component : object->Components())
            if (component->IsAlive()) order.push_back(component.get());
        for (const Transform* child : object->transform()->Children())
            if (child->gameObject()->IsAlive()) Collect(child->gameObject(), order);
    }

    void CollectRefs(const GameObject* object, std::unordered_set<const Engine::Object*>& out) {
        std::vector<FieldSlot> slots;
        for (const auto& component : object->Components()) {
            if (!component->IsAlive()) continue;
            // The slot list is reused between components and must be emptied, or the previous
            // component's fields would be visited again.
            slots.clear();
            CollectFields(*component, slots);
            for (const FieldSlot& slot : slots)
                ForEachRef(slot.Value, *slot.Type, [&](Engine::Object* target) { out.insert(RefTarget(target)); });
        }
        for (const Transform* child : object->transform()->Children())
            if (child->gameObject()->IsAlive()) CollectRefs(child->gameObject(), out);
    }

    // Not owned, and may be null. Read only during Prepare.
    const LocalIds* _given;
    // An object missing here is written without an "id", and a reference to it becomes null.
    std::unordered_map<const Engine::Object*, std::int64_t> _ids;
};

// Collects the fields of one owner into one JSON object. A nested struct comes back through
// Writer::FieldsOf and gets its own visitor, so its fields do not mix with those of its owner.
class JsonFieldWriter final : public FieldVisitor {
public:
    explicit JsonFieldWriter(Writer& writer) : _writer(writer) {}
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        Out[std::string(name)] = _writer.Value(value, type);
    }
    json Out = json::object();

private:
    Writer& _writer;
};

json Writer::FieldsOf(void* owner, void (*reflect)(void*, FieldVisitor&)) {
    JsonFieldWriter visitor(*this);
    reflect(owner, visitor);
    // Out is a member, not a local variable, so without the move the whole tree would be copied.
    return std::move(visitor.Out);
}

json Writer::Value(void* value, const FieldType& type) {
    switch (type.Kind) {
    case FieldKind::Bool:
        return *static_cast<const bool*>(value);
    case FieldKind::Int:
        return *static_cast<const std::int32_t*>(value);
    case FieldKind::Float:
        return FloatForJson(*static_cast<const float*>(value));
    case FieldKind::String:
        return *static_cast<const std::string*>(value);
    case FieldKind::Vector2:
        return Floats(&static_cast<const Vector2*>(value)->x, 2);
    case FieldKind::Vector3:
        return Floats(&static_cast<const Vector3*>(value)->x, 3);
    case FieldKind::Quaternion:
        return Floats(&static_cast<const Quaternion*>(value)->x, 4);
    case FieldKind::Color:
        return Floats(&static_cast<const Color*>(value)->r, 4);
    case FieldKind::Enum: {
        // Enums are saved by name. If two entries share a number, the first listed one is written;
        // a number without an entry is written as it is.
        const std::int64_t number = type.GetEnum(value);
        for (const EnumEntry& entry : *type.Names)
            if (entry.Value == number) return entry.Name;
        return number;
    }
    case FieldKind::Ref: {
        Engine::Object* target = type.GetRef(value);
        if (!target) return nullptr;
        auto id = _ids.find(RefTarget(target));
        // The target lies outside the saved trees, was dead when they were collected, or no ids
        // were prepared at all. The save goes on with null.
        if (id == _ids.end()) {
            Log::Warning("Saving " + Where + ": a reference to '" + TypeTextOf(target) +
                         "' outside the saved objects is written as null");
            return nullptr;
        }
        // Gives an object such as {"ref": 5}, where 5 is the "id" written on the target's own
        // entry.
        return json{{"ref", id->second}};
    }
    case FieldKind::Asset: {
        const Asset* asset = type.GetAsset(value);
        if (!asset) return nullptr;
        if (asset->Path().empty()) {
            Log::Warning("Saving " + Where + ": an asset made in code has no path and is written as null");
            return nullptr;
        }
        return json{{"asset", asset->Path()}};
    }
    case FieldKind::List: {
        json out = json::array();
        for (std::size_t i = 0; i < type.Size(value); ++i)
            out.push_back(Value(type.At(value, i), *type.Element));
        return out;
    }
    case FieldKind::Map: {
        // Maps become an array of key and value pairs because JSON object keys must be strings,
        // while these keys can have other types. Sorting compares the converted keys: integers go
        // 2, 10, but strings go "10", "2", and enum keys sort by name.
        json out = json::array();
        type.ForEach(value, [&](const void* key, void* mapped) {
            out.push_back(
                json{{"key", Value(const_cast<void*>(key), *type.Key)}, {"value", Value(mapped, *type.Element)}});
        });
        // Unordered containers are written in key order so that the same map always gives the same file.
        if (!type.OrderedKeys)
            std::sort(out.begin(), out.end(), [](const json& a, const json& b) { return a["key"] < b["key"]; });
        return out;
    }
    case FieldKind::Struct:
        return FieldsOf(value, type.Reflect);
    }
    return nullptr;
}
} // namespace

// Returns the bare object, without the "objects" list that SaveObjects puts around its roots.
json JsonSerializer::SaveObject(const GameObject& root, const LocalIds* ids) {
    Writer writer(ids);
    writer.Prepare({&root});
    return writer.ObjectJson(root);
}

// All roots share one writer and are prepared together, so a reference from one root's tree into
// another's gets an id.
json JsonSerializer::SaveObjects(const std::vector<const GameObject*>& roots, const LocalIds* ids) {
    Writer writer(ids);
    writer.Prepare(roots);
    json objects = json::array();
    for (const GameObject* root : roots)
        objects.push_back(writer.ObjectJson(*root));
    return json{{"objects", std::move(objects)}};
}

json JsonSerializer::DumpObjects(const std::vector<const GameObject*>& roots, const DumpExtra& extra) {
    Writer writer(nullptr);
    writer.PrepareAll(roots);
    json objects = json::array();
    for (const GameObject* root : roots)
        writer.DumpTree(*root, "", extra, objects);
    return json{{"objects", std::move(objects)}};
}

// No ids are prepared here, so a Ref to a scene object is written as null with a warning, while
// references to assets with a path are kept.
json JsonSerializer::SaveDataAsset(const ScriptableAsset& asset) {
    Writer writer(nullptr);
    writer.Where = asset.GetAssetType().Name;
    // Reflect needs a mutable object because visitors receive plain pointers; the visitor used
    // here only reads through them.
    auto* mutableAsset = const_cast<ScriptableAsset*>(&asset);
    json out = json{{"type", asset.GetAssetType().Name}};
    json fields =
        writer.FieldsOf(mutableAsset, [](void* a, FieldVisitor& v) { static_cast<ScriptableAsset*>(a)->Reflect(v); });
    if (!fields.empty()) out["fields"] = std::move(fields);
    return out;
}

std::string JsonSerializer::ToText(const json& document) {
    // Indents by two spaces. The library sorts object keys by name, so the order of assignments
    // above does not show in the text, and it throws on strings that are not valid UTF-8.
    return document.dump(2) + "\n";
}

// Returns nothing on success and an error text on failure. An existing file is replaced; missing
// folders are not created, so they end in the "cannot open" error.
std::optional<std::string> JsonSerializer::WriteFile(const std::filesystem::path& file, const json& document) {
    // Binary mode keeps line ends as a single newline on Windows too, so files are the same on
    // each platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + file.generic_string() + " for writing";
    out << ToText(document);
    // Closing flushes the buffered text, so a full disk may show up only here. The check below has
    // to come after it.
    out.close();
    if (!out) return "cannot write " + file.generic_string();
    return std::nullopt;
}

} // namespace Engine
