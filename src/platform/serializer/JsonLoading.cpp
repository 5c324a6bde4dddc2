/*
 * Turns JSON into inert object trees or a data asset, in stages. For trees, Reader first copies
 * the document into Node records and unattached components, noting ids and references on the way;
 * ResolveRefs then matches the two, Build creates the scene objects, the remaining references are
 * filled in, and the components check their data. The scene gets no objects until reading and
 * resolving have succeeded, and a failed check destroys the built trees again. Reader keeps the
 * first fault with the place it was reading, and its methods unwind by returning false or null.
 * Data assets share the field reading but may not refer to objects.
 */
#include "platform/serializer/JsonSerializer.h"

#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

// The loading half of JsonSerializer: object trees and data assets read from JSON, refused whole on any fault. The
// saving half is JsonSaving.cpp.

namespace Engine {
namespace {
using json = nlohmann::json;

// Names the JSON kind of a wrong value, for messages such as "expected a number, got a string".
std::string Describe(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "a list";
    case json::value_t::object:
        return "an object";
    case json::value_t::number_float:
        return "a fractional number";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return "a whole number";
    default:
        return "an unreadable value";
    }
}

// The JSON library stores non-negative whole numbers as unsigned, so those are tested first:
// 9223372036854775808 would turn negative in the cast and is refused instead. A number written as
// 3.0 is a float to the parser and gives nullopt too.
std::optional<std::int64_t> WholeNumber(const json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

// The parser reports where the text goes wrong only through its exception, which is caught right here.
std::optional<json> ParseText(std::string_view text, std::string& error) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& parseError) {
        // Besides syntax errors, this covers numbers beyond the range of a double ("1e400").
        error = std::string("not valid JSON: ") + parseError.what();
        return std::nullopt;
    }
}

// One object of the file before it exists in the scene. The initial values stand for keys the file
// leaves out. It owns its components and children, so dropping a root frees a half-read tree;
// children are held by pointer, which keeps the Node addresses in Ids and Pending valid while the
// lists grow.
struct Node {
    std::string Name = "GameObject";
    std::string Tag = "Untagged";
    std::string Path;
    int Layer = 0;
    bool Active = true;
    Vector3 Position{};
    Quaternion Rotation{};
    Vector3 Scale{1, 1, 1};
    std::optional<std::int64_t> Id;
    std::vector<std::unique_ptr<Component>> Components;
    // Runs parallel to Components: the same index belongs to the same component, and the entry is
    // empty when the file gives it no id.
    std::vector<std::optional<std::int64_t>> ComponentIds;
    std::vector<std::unique_ptr<Node>> Children;
    // Filled by Build, then read when the references waiting for this object are set.
    GameObject* Built = nullptr;
};

// What an id stands for: exactly one of the two pointers is set, depending on whether an object or
// a component carries the id.
struct IdTarget {
    Node* ObjectNode = nullptr;
    Component* ComponentTarget = nullptr;
};

// A reference met while reading. Its id may belong to something further down the file, so it is
// noted here with its own copy of the place it was found, which lets ResolveRefs report a fault as
// precisely as if it had been found during reading.
struct PendingRef {
    // Points into the component's own memory, which stays where it is when the owning pointer
    // moves from the Node to the object.
    void* Slot;
    const FieldType* Type;
    std::int64_t Id;
    std::string ObjectPath;
    std::string ComponentType;
    std::string Field;
    // Stays null when ResolveRefs could set the slot at once; otherwise the object whose Built
    // pointer goes in after the build.
    Node* Target = nullptr;
};

// Reads one document and carries the state that spans it. ObjectPath and ComponentType follow the
// reading position and are what Fail puts into the error, so code that moves to another object or
// component has to keep them up to date.
class Reader {
public:
    Reader(std::string_view file, bool allowRefs) : _file(file), _allowRefs(allowRefs) {}

    std::optional<LoadError> Error;
    std::string ObjectPath;
    std::string ComponentType;
    std::vector<PendingRef> Pending;
    // Objects and components share one set of ids across all roots of the file, so a component
    // cannot reuse the id of an object.
    std::unordered_map<std::int64_t, IdTarget> Ids;

    // Keeps the first fault and drops later ones, which may be mere consequences of it. It returns
    // false so that callers can report and leave in one statement.
    bool Fail(std::string field, std::string message) {
        if (!Error) Error = LoadError{_file, ObjectPath, ComponentType, std::move(field), std::move(message)};
        return false;
    }

    // Writes to consecutive floats starting at out, so a caller passing the address of x relies on
    // the type's members lying side by side in the file's order. A non-zero optionalLast also
    // accepts a list one shorter and leaves the last float as the caller set it. On failure, the
    // numbers before the bad one have already been written.
    bool Floats(const json& in, float* out, std::size_t count, std::size_t optionalLast, const std::string& field) {
        const bool sizeOk = in.is_array() && (in.size() == count || (optionalLast && in.size() == count - 1));
        if (!sizeOk)
            return Fail(field, "expected a list of " + std::to_string(count) + " numbers, got " + Describe(in));
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!in[i].is_number())
                return Fail(field, "expected a number at [" + std::to_string(i) + "], got " + Describe(in[i]));
            // The number may fit a double and still overflow here: 1e39 becomes infinite as a
            // float and is refused below.
            out[i] = static_cast<float>(in[i].get<double>());
            if (!std::isfinite(out[i]))
                return Fail(field, "number at [" + std::to_string(i) + "] out of the float range");
        }
        return true;
    }

    bool Value(const json& in, void* value, const FieldType& type, const std::string& field);
    bool Fields(const json& in, void* owner, void (*reflect)(void*, FieldVisitor&), const std::string& prefix);
    std::unique_ptr<Node> ObjectNode(const json& in, const std::string& parentPath);
    bool ResolveRefs();

private:
    bool Transform(const json& in, Node& node);
    bool ComponentEntry(const json& in, Node& node, const std::string& field);
    bool RegisterId(const json& in, const std::string& field, IdTarget target, std::optional<std::int64_t>& out);

    std::string _file;
    bool _allowRefs;
    int _depth = 0;
};

// Lets the type drive the reading: Reflect calls Visit per field, and Visit looks the name up in
// the JSON object. Names found are remembered, so that whatever is left over afterwards can be
// refused as unknown, which catches misspelt fields.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(Reader& reader, const json& fields, const std::string& prefix)
        : _reader(reader), _fields(fields), _prefix(prefix) {}

    void Visit(std::string_view name, void* value, const FieldType& type) override {
        // Visit cannot tell Reflect to stop, so after a fault the remaining calls do nothing.
        if (!Ok) return;
        std::string key(name);
        auto found = _fields.find(key);
        // A field missing from the file is no fault; it keeps the value it had on creation.
        if (found == _fields.end()) return;
        _seen.insert(key);
        Ok = _reader.Value(*found, value, type, _prefix + key);
    }

    // Call it after Reflect has finished; earlier, fields still to be visited would count as
    // unknown.
    bool CheckUnknown() {
        if (!Ok) return false;
        for (auto it = _fields.begin(); it != _fields.end(); ++it)
            if (!_seen.count(it.key())) return _reader.Fail(_prefix + it.key(), "unknown field");
        return true;
    }

    bool Ok = true;

private:
    Reader& _reader;
    const json& _fields;
    // A reference, often to a temporary such as field + "."; it holds because the visitor does not
    // outlive the Fields call it was passed to.
    const std::string& _prefix;
    std::set<std::string> _seen;
};

bool Reader::Fields(const json& in, void* owner, void (*reflect)(void*, FieldVisitor&), const std::string& prefix) {
    JsonFieldReader visitor(*this, in, prefix);
    reflect(owner, visitor);
    return visitor.CheckUnknown();
}

// Reads one value into raw memory. The casts trust type.Kind to match what value really points at.
// Lists, maps and structs call back into this method with a longer field name, so a fault deep
// inside is reported as, say, "items[2].count".
bool Reader::Value(const json& in, void* value, const FieldType& type, const std::string& field) {
    switch (type.Kind) {
    case FieldKind::Bool:
        if (!in.is_boolean()) return Fail(field, "expected true or false, got " + Describe(in));
        *static_cast<bool*>(value) = in.get<bool>();
        return true;
    case FieldKind::Int: {
        auto number = WholeNumber(in);
        if (!number) return Fail(field, "expected a whole number, got " + Describe(in));
        // Compared while still 64 bits wide: 3000000000 narrowed to 32 bits would turn into
        // -1294967296.
        if (*number < INT32_MIN || *number > INT32_MAX) return Fail(field, "number out of the 32-bit range");
        *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(*number);
        return true;
    }
    case FieldKind::Float:
        if (!in.is_number()) return Fail(field, "expected a number, got " + Describe(in));
        // An infinite float would be written back as null, which no loader takes.
        if (!std::isfinite(static_cast<float>(in.get<double>()))) return Fail(field, "number out of the float range");
        *static_cast<float*>(value) = static_cast<float>(in.get<double>());
        return true;
    case FieldKind::String:
        if (!in.is_string()) return Fail(field, "expected a string, got " + Describe(in));
        *static_cast<std::string*>(value) = in.get<std::string>();
        return true;
    case FieldKind::Vector2:
        return Floats(in, &static_cast<Vector2*>(value)->x, 2, 0, field);
    case FieldKind::Vector3:
        return Floats(in, &static_cast<Vector3*>(value)->x, 3, 0, field);
    case FieldKind::Quaternion:
        return Floats(in, &static_cast<Quaternion*>(value)->x, 4, 0, field);
    case FieldKind::Color: {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour: [1, 0.5, 0]
        // becomes (1, 0.5, 0, 1).
        float channels[4] = {0, 0, 0, 1};
        if (!Floats(in, channels, 4, 1, field)) return false;
        *static_cast<Color*>(value) = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    case FieldKind::Enum: {
        if (in.is_string()) {
            const std::string name = in.get<std::string>();
            for (const EnumEntry& entry : *type.Names)
                if (entry.Name == name) {
                    type.SetEnum(value, entry.Value);
                    return true;
                }
            std::string known;
            for (const EnumEntry& entry : *type.Names)
                known += (known.empty() ? "" : ", ") + entry.Name;
            return Fail(field, "unknown value '" + name + "' (known: " + known + ")");
        }
        // A number needs no matching name; it has to lie between EnumMin and EnumMax.
        auto number = WholeNumber(in);
        if (!number) return Fail(field, "expected a value name or a whole number, got " + Describe(in));
        if (*number < type.EnumMin || *number > type.EnumMax)
            return Fail(field, "number out of the enumeration's range");
        type.SetEnum(value, *number);
        return true;
    }
    case FieldKind::Ref: {
        if (in.is_null()) {
            type.SetRef(value, nullptr);
            return true;
        }
        // A wrong shape, a missing "ref" and an id that is not a whole number all end up as an
        // empty id, so one message covers them.
        auto found = in.is_object() && in.size() == 1 ? in.find("ref") : in.end();
        auto id = found != in.end() ? WholeNumber(*found) : std::nullopt;
        if (!id) return Fail(field, "expected {\"ref\": <id>} or null, got " + Describe(in));
        if (!_allowRefs) return Fail(field, "a data asset cannot refer to objects");
        // The type is kept by address, so the field's description has to outlive the loading.
        Pending.push_back({value, &type, *id, ObjectPath, ComponentType, field});
        return true;
    }
    case FieldKind::Asset: {
        if (in.is_null()) {
            type.SetAsset(value, nullptr);
            return true;
        }
        auto found = in.is_object() && in.size() == 1 ? in.find("asset") : in.end();
        if (found == in.end() || !found->is_string())
            return Fail(field, "expected {\"asset\": \"<path>\"} or null, got " + Describe(in));
        const std::string path = found->get<std::string>();
        std::string error;
        // The asset is loaded while the file is being read, so one that fails refuses the whole
        // file before any object is built; its own message is passed on inside this one.
        std::shared_ptr<Asset> asset = Resources::LoadAsset(path, *type.AssetType, error);
        if (!asset) return Fail(field, "asset '" + path + "': " + error);
        if (!type.SetAsset(value, asset)) return Fail(field, "asset '" + path + "' is not of the field's type");
        return true;
    }
    case FieldKind::List: {
        if (!in.is_array()) return Fail(field, "expected a list, got " + Describe(in));
        // Sized once, before the elements are read: references inside the elements leave their
        // addresses in Pending, and growing the list later could move them.
        type.Resize(value, in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            if (!Value(in[i], type.At(value, i), *type.Element, field + "[" + std::to_string(i) + "]")) return false;
        return true;
    }
    case FieldKind::Map: {
        // Maps are written as lists of pairs because the keys of a JSON object can only be
        // strings, while a map's key here may be any kind that Value reads.
        if (!in.is_array()) return Fail(field, "expected a list of {\"key\", \"value\"} pairs, got " + Describe(in));
        // The file's pairs replace the entries the map was created with; they are not merged.
        type.Clear(value);
        for (std::size_t i = 0; i < in.size(); ++i) {
            const std::string at = field + "[" + std::to_string(i) + "]";
            const json& entry = in[i];
            if (!entry.is_object() || entry.size() != 2 || !entry.contains("key") || !entry.contains("value"))
                return Fail(at, "expected {\"key\": ..., \"value\": ...}, got " + Describe(entry));
            bool duplicate = false;
            // The key is read through the callback, and the returned pointer is where the mapped
            // value goes. A duplicate is tested first because it needs a message of its own; a
            // null without one is taken to mean that reading the key failed, which Value has
            // already reported.
            void* mapped = type.Emplace(
                value, [&](void* key) { return Value(entry["key"], key, *type.Key, at + ".key"); }, duplicate);
            if (duplicate) return Fail(at + ".key", "duplicate key " + entry["key"].dump());
            if (!mapped) return false;
            if (!Value(entry["value"], mapped, *type.Element, at + ".value")) return false;
        }
        return true;
    }
    case FieldKind::Struct:
        if (!in.is_object()) return Fail(field, "expected an object of fields, got " + Describe(in));
        // The dot makes nested names read like a path: a field "speed" inside "motor" is reported
        // as "motor.speed".
        return Fields(in, value, type.Reflect, field + ".");
    }
    return Fail(field, "unsupported field kind");
}

// Writes out only on success. A repeated id is refused rather than replaced, since references to
// it would be ambiguous.
bool Reader::RegisterId(const json& in, const std::string& field, IdTarget target, std::optional<std::int64_t>& out) {
    auto id = WholeNumber(in);
    if (!id) return Fail(field, "expected a whole number, got " + Describe(in));
    if (!Ids.emplace(*id, target).second) return Fail(field, "duplicate id " + std::to_string(*id));
    out = *id;
    return true;
}

bool Reader::Transform(const json& in, Node& node) {
    if (!in.is_object()) return Fail("transform", "expected an object, got " + Describe(in));
    // Both keys fill the same Rotation, so with both present one would silently overwrite the
    // other.
    if (in.contains("rotation") && in.contains("euler"))
        return Fail("transform", "give either rotation or euler, not both");
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string field = "transform." + it.key();
        if (it.key() == "position") {
            if (!Floats(*it, &node.Position.x, 3, 0, field)) return false;
        } else if (it.key() == "rotation") {
            // Taken as written; SetLocalRotation normalises it when Build applies it.
            if (!Floats(*it, &node.Rotation.x, 4, 0, field)) return false;
        } else if (it.key() == "euler") {
            Vector3 euler;
            if (!Floats(*it, &euler.x, 3, 0, field)) return false;
            node.Rotation = Quaternion::Euler(euler);
        } else if (it.key() == "scale") {
            if (!Floats(*it, &node.Scale.x, 3, 0, field)) return false;
        } else {
            return Fail(field, "unknown field");
        }
    }
    return true;
}

bool Reader::ComponentEntry(const json& in, Node& node, const std::string& field) {
    if (!in.is_object()) return Fail(field, "expected a component object, got " + Describe(in));
    auto typeField = in.find("type");
    if (typeField == in.end() || !typeField->is_string())
        return Fail(field + ".type", "expected the component's type text");
    const std::string typeText = typeField->get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeText);
    // Tested before the registry's answer, so that a transform listed here gets a message saying
    // where it belongs.
    if (typeText == Transform::TypeText)
        return Fail(field + ".type", "the transform belongs in \"transform\", not in components");
    if (!type) return Fail(field + ".type", "unknown component type '" + typeText + "'");
    if (!type->Create) return Fail(field + ".type", "component type '" + typeText + "' is abstract");
    for (auto it = in.begin(); it != in.end(); ++it)
        if (it.key() != "type" && it.key() != "id" && it.key() != "enabled" && it.key() != "fields")
            return Fail(field + "." + it.key(), "unknown field");

    // Made without an object or scene, so a fault further on can discard it together with its
    // node.
    std::unique_ptr<Component> component = type->Create();
    Component* raw = component.get();
    // Both lists grow together before anything below can fail, which keeps their indices in step
    // and makes back() this component's id.
    node.Components.push_back(std::move(component));
    node.ComponentIds.emplace_back();
    ComponentType = typeText;
    if (auto id = in.find("id"); id != in.end())
        if (!RegisterId(*id, "id", IdTarget{nullptr, raw}, node.ComponentIds.back())) return false;
    if (auto enabled = in.find("enabled"); enabled != in.end()) {
        if (!enabled->is_boolean()) return Fail("enabled", "expected true or false, got " + Describe(*enabled));
        // Set before Build attaches the component, so it joins its object in the wanted state.
        raw->SetEnabled(enabled->get<bool>());
    }
    if (auto fields = in.find("fields"); fields != in.end()) {
        if (!fields->is_object()) return Fail("fields", "expected an object of fields, got " + Describe(*fields));
        static const std::string noPrefix;
        // The lambda captures nothing and so converts to the plain function pointer Fields takes.
        // raw has to be passed as a Component*, because the cast back from void* names that type.
        if (!Fields(
                *fields, raw, [](void* c, FieldVisitor& v) { static_cast<Component*>(c)->Reflect(v); }, noPrefix))
            return false;
    }
    // Later faults in the object's own keys must not be blamed on this component. The early
    // returns can skip this, as the fault is recorded by then.
    ComponentType.clear();
    return true;
}

std::unique_ptr<Node> Reader::ObjectNode(const json& in, const std::string& parentPath) {
    // The reader and the builder recurse per level of children; a bound keeps a hostile file off the stack's end.
    if (_depth >= JsonSerializer::MaxDepth) {
        Fail("children", "nested deeper than " + std::to_string(JsonSerializer::MaxDepth) + " levels");
        return nullptr;
    }
    // Counts the level down again on whichever return leaves the method, so siblings do not add to
    // each other's depth.
    struct Deeper {
        int& Depth;
        explicit Deeper(int& depth) : Depth(depth) { ++Depth; }
        ~Deeper() { --Depth; }
    } deeper(_depth);
    if (!in.is_object()) {
        Fail("", "expected an object, got " + Describe(in));
        return nullptr;
    }
    auto node = std::make_unique<Node>();
    // The name is read ahead of the loop because faults and children need the path built from it,
    // and nlohmann::json sorts keys, so "children" and "components" would come up before "name".
    if (auto name = in.find("name"); name != in.end()) {
        // Until the name is known the object has no path of its own, so a fault in it is reported
        // under the parent.
        ObjectPath = parentPath;
        if (!name->is_string()) {
            Fail("name", "expected a string, got " + Describe(*name));
            return nullptr;
        }
        node->Name = name->get<std::string>();
    }
    node->Path = parentPath.empty() ? node->Name : parentPath + "/" + node->Name;
    ObjectPath = node->Path;
    ComponentType.clear();

    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        const json& value = *it;
        bool ok = true;
        // Already read above; the empty branch keeps "name" from being refused as unknown.
        if (key == "name") {
        } else if (key == "tag") {
            // The comma expression assigns and then yields true, so both outcomes fit into one
            // conditional.
            ok = value.is_string() ? (node->Tag = value.get<std::string>(), true)
                                   : Fail("tag", "expected a string, got " + Describe(value));
        } else if (key == "layer") {
            auto layer = WholeNumber(value);
            if (!layer)
                ok = Fail("layer", "expected a whole number, got " + Describe(value));
            else if (*layer < 0 || *layer > 31)
                ok = Fail("layer", "layer out of range (0-31)");
            else
                node->Layer = static_cast<int>(*layer);
        } else if (key == "active") {
            ok = value.is_boolean() ? (node->Active = value.get<bool>(), true)
                                    : Fail("active", "expected true or false, got " + Describe(value));
        } else if (key == "id") {
            // The raw pointer stays good when the node is later moved into its parent's list,
            // because the move hands over ownership and not the Node itself.
            ok = RegisterId(value, "id", IdTarget{node.get(), nullptr}, node->Id);
        } else if (key == "transform") {
            ok = Transform(value, *node);
        } else if (key == "components") {
            if (!value.is_array()) ok = Fail("components", "expected a list, got " + Describe(value));
            for (std::size_t i = 0; ok && i < value.size(); ++i) {
                ok = ComponentEntry(value[i], *node, "components[" + std::to_string(i) + "]");
                ObjectPath = node->Path;
            }
        } else if (key == "children") {
            if (!value.is_array()) ok = Fail("children", "expected a list, got " + Describe(value));
            for (std::size_t i = 0; ok && i < value.size(); ++i) {
                auto child = ObjectNode(value[i], node->Path);
                ok = child != nullptr;
                if (ok) node->Children.push_back(std::move(child));
            }
            // Reading the children left ObjectPath at the last of them; keys still to come, such
            // as "layer", belong to this object again.
            ObjectPath = node->Path;
        } else {
            ok = Fail(key, "unknown field");
        }
        if (!ok) return nullptr;
    }
    return node;
}

// Component targets are set at once (they exist already, unattached); object targets wait for the build.
bool Reader::ResolveRefs() {
    for (PendingRef& ref : Pending) {
        // Puts back the place where the reference was read, so that Fail names it and not the last
        // object of the file.
        ObjectPath = ref.ObjectPath;
        ComponentType = ref.ComponentType;
        auto found = Ids.find(ref.Id);
        if (found == Ids.end())
            return Fail(ref.Field, "refers to id " + std::to_string(ref.Id) + ", which is not in this file");
        const IdTarget& target = found->second;
        if (target.ComponentTarget) {
            // SetRef is both the test and the assignment: it returns false when the component does
            // not fit the field's type.
            if (!ref.Type->SetRef(ref.Slot, target.ComponentTarget))
                return Fail(ref.Field, "refers to id " + std::to_string(ref.Id) + ", a " +
                                           target.ComponentTarget->GetType().Name + ", which does not fit this field");
            continue;
        }
        if (ref.Type->RefsObject) {
            ref.Target = target.ObjectNode;
            continue;
        }
        // An id of an object may also fill a component field: the first component in file order
        // that fits is taken. With components A, B, B, a field of type B gets the second entry.
        bool set = false;
        for (auto& component : target.ObjectNode->Components)
            if ((set = ref.Type->SetRef(ref.Slot, component.get()))) break;
        if (set) continue;
        // The transform is not among the node's components, as it comes with the object that Build
        // creates, so such a field waits too.
        if (ref.Type->AcceptsTransform) {
            ref.Target = target.ObjectNode;
            continue;
        }
        return Fail(ref.Field, "refers to id " + std::to_string(ref.Id) + ", the object '" + target.ObjectNode->Path +
                                   "', which has no component that fits this field");
    }
    return true;
}

// Works parents first, since a child needs its parent's transform to be created under. It moves
// the components out of the node and leaves null pointers behind, so ResolveRefs, which looks
// through them, has to run before it.
GameObject* Build(Node& node, Scene& scene, Transform* parent, LocalIds& ids) {
    // Inert, so no component wakes while its references are still unset or its children unbuilt.
    GameObject* object = scene.CreateInert(node.Name, parent);
    node.Built = object;
    object->SetTag(node.Tag);
    object->SetLayer(node.Layer);
    if (!node.Active) object->SetActive(false);
    object->transform()->SetLocalPosition(node.Position);
    object->transform()->SetLocalRotation(node.Rotation);
    object->transform()->SetLocalScale(node.Scale);
    // Ids from the file are handed back to the caller by live pointer; objects and components
    // without one get no entry.
    if (node.Id) ids.emplace(object, *node.Id);
    for (std::size_t i = 0; i < node.Components.size(); ++i) {
        Component* component = object->AddComponent(std::move(node.Components[i]));
        if (node.ComponentIds[i]) ids.emplace(component, *node.ComponentIds[i]);
    }
    for (auto& child : node.Children)
        Build(*child, scene, object->transform(), ids);
    return object;
}

// Asks every component of the built trees to check its own data, in tree order; the first fault refuses the file.
// Iterative, so that a deep file cannot exhaust the stack here either.
std::optional<LoadError> CheckLoaded(const std::vector<GameObject*>& roots, std::string_view fileName) {
    // Pushing in reverse makes the stack pop in file order: for roots A and B, B goes in first, A
    // comes out first, and A's children then land above B and are checked before it.
    std::vector<std::pair<GameObject*, std::string>> stack;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        stack.emplace_back(*root, (*root)->Name());
    while (!stack.empty()) {
        // Taken out before the pop, which destroys the entry.
        auto [object, path] = std::move(stack.back());
        stack.pop_back();
        for (const auto& component : object->Components()) {
            std::optional<DataFault> fault;
            // An exception counts as a fault like any other; left to escape, it would skip the
            // clean-up in LoadObjects and leave the inert trees in the scene.
            try {
                fault = component->CheckLoadedData();
            } catch (const std::exception& error) {
                fault = DataFault{"", std::string("its check failed: ") + error.what()};
            }
            if (fault)
                return LoadError{std::string(fileName), path, component->GetType().Name, fault->Field, fault->Message};
        }
        const auto& children = object->transform()->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.emplace_back((*child)->gameObject(), path + "/" + (*child)->gameObject()->Name());
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------
// Saving
// is the other half, in JsonSaving.cpp.

} // namespace

// Joins the parts that are known, as in "level.json: Root/Door: Hinge.speed: expected a number,
// got a string"; empty parts vanish along with their separators.
std::string LoadError::ToString() const {
    std::string text = File;
    if (!ObjectPath.empty()) text += ": " + ObjectPath;
    if (!Component.empty() || !Field.empty()) {
        text += ": ";
        text += Component;
        if (!Component.empty() && !Field.empty()) text += ".";
        text += Field;
    }
    return text + ": " + Message;
}

// Takes either a single object or {"objects": [...]}. One Reader serves all roots, so ids must be
// unique across them and references may cross from one tree to another. The returned roots are
// still inert; their components wake once the caller activates them.
TreeLoadResult JsonSerializer::LoadObjects(const json& document, Scene& scene, std::string_view fileName,
                                           DataChecks checks) {
    TreeLoadResult result;
    Reader reader(fileName, true);
    std::vector<std::unique_ptr<Node>> roots;
    if (!document.is_object()) {
        reader.Fail("", "expected an object tree or {\"objects\": [...]}, got " + Describe(document));
    } else if (IsDataAsset(document)) {
        reader.Fail("type", "this file is a data asset, not an object tree");
    } else if (document.contains("objects")) {
        const json& objects = document["objects"];
        for (auto it = document.begin(); it != document.end(); ++it)
            if (it.key() != "objects") reader.Fail(it.key(), "unknown field");
        if (!reader.Error && !objects.is_array()) reader.Fail("objects", "expected a list, got " + Describe(objects));
        for (std::size_t i = 0; !reader.Error && i < objects.size(); ++i)
            if (auto node = reader.ObjectNode(objects[i], "")) roots.push_back(std::move(node));
    } else if (auto node = reader.ObjectNode(document, "")) {
        roots.push_back(std::move(node));
    }
    // Runs only on a fully read file, because an id not yet seen would look missing. The return
    // value can be ignored, as a fault shows up in reader.Error.
    if (!reader.Error) reader.ResolveRefs();
    if (reader.Error) {
        result.Error = std::move(reader.Error);
        return result;
    }
    // From here on the scene is changed, so faults found while reading must have returned before
    // this point.
    for (auto& root : roots)
        result.Roots.push_back(Build(*root, scene, nullptr, result.Ids));
    // Needs every root built first: an object in the first tree may refer to one in the last.
    for (const PendingRef& ref : reader.Pending)
        if (ref.Target) ref.Type->SetRef(ref.Slot, ref.Target->Built);
    if (checks == DataChecks::Skip) return result;
    // Comes after the references are set, so that a component's check can look at them too.
    if (auto fault = CheckLoaded(result.Roots, fileName)) {
        // Nothing of the file has run yet, so destroying the inert trees leaves no trace of it.
        for (GameObject* root : result.Roots)
            scene.DestroyImmediate(root);
        // These pointers lead to destroyed objects now, so a refused result must not carry them.
        result.Roots.clear();
        result.Ids.clear();
        result.Error = std::move(fault);
    }
    return result;
}

TreeLoadResult JsonSerializer::LoadText(std::string_view text, Scene& scene, std::string_view fileName) {
    std::string error;
    auto document = ParseText(text, error);
    if (!document) {
        TreeLoadResult result;
        result.Error = LoadError{std::string(fileName), "", "", "", error};
        return result;
    }
    return LoadObjects(*document, scene, fileName);
}

TreeLoadResult JsonSerializer::LoadFile(const std::filesystem::path& file, Scene& scene, std::string_view fileName,
                                        DataChecks checks) {
    // Errors name the file as the caller calls it, or else by its path with forward slashes on
    // every platform.
    const std::string name = fileName.empty() ? file.generic_string() : std::string(fileName);
    std::string error;
    auto document = ReadFile(file, error);
    if (!document) {
        TreeLoadResult result;
        result.Error = LoadError{name, "", "", "", error};
        return result;
    }
    return LoadObjects(*document, scene, name, checks);
}

// A "name" decides for an object tree. {"type": "X", "fields": {}} is a data asset; with a "name"
// added it is read as an object, and "type" is then refused as unknown.
bool JsonSerializer::IsDataAsset(const json& document) {
    return document.is_object() && document.contains("type") && !document.contains("name");
}

// Returns null and fills error on a fault; on success error is left untouched. The asset's type
// name goes into ComponentType, so its faults read like those of a component.
std::shared_ptr<ScriptableAsset> JsonSerializer::LoadDataAsset(const json& document, std::string_view fileName,
                                                               LoadError& error) {
    Reader reader(fileName, false);
    std::shared_ptr<ScriptableAsset> asset;
    // A document that is not an object shares the end() case with one lacking "type", so both get
    // the same message.
    auto typeField = document.is_object() ? document.find("type") : document.end();
    if (typeField == document.end() || !typeField->is_string()) {
        reader.Fail("type", "a data asset names its type in \"type\"");
    } else if (const ScriptableAssetType* type = ScriptableAssetRegistry::Find(typeField->get<std::string>()); !type) {
        reader.Fail("type", "unknown data asset type '" + typeField->get<std::string>() + "'");
    } else if (!type->Create) {
        reader.Fail("type", "data asset type '" + type->Name + "' is abstract");
    } else {
        asset = type->Create();
        reader.ComponentType = type->Name;
        for (auto it = document.begin(); it != document.end() && !reader.Error; ++it)
            if (it.key() != "type" && it.key() != "fields") reader.Fail(it.key(), "unknown field");
        if (auto fields = document.find("fields"); !reader.Error && fields != document.end()) {
            static const std::string noPrefix;
            if (!fields->is_object())
                reader.Fail("fields", "expected an object of fields, got " + Describe(*fields));
            else
                reader.Fields(
                    *fields, asset.get(),
                    [](void* a, FieldVisitor& v) { static_cast<ScriptableAsset*>(a)->Reflect(v); }, noPrefix);
        }
    }
    if (reader.Error) {
        error = *reader.Error;
        return nullptr;
    }
    // Runs once the fields have been read without a fault, so OnLoaded does not see a half-filled
    // asset.
    asset->OnLoaded();
    return asset;
}

std::optional<json> JsonSerializer::ReadFile(const std::filesystem::path& file, std::string& error) {
    // Binary mode hands the bytes to the parser unchanged, without line-ending conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which the parser then refuses as invalid JSON.
    text << in.rdbuf();
    return ParseText(text.str(), error);
}

} // namespace Engine
