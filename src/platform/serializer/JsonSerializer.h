#pragma once
#include "platform/scene/GameObject.h"
#include "platform/serializer/ScriptableAsset.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Scene;

/// Whether a load asks each component to check its stored data (CheckLoadedData). Authoring tools skip it, so
/// that they can open and mend a file the game would refuse.
enum class DataChecks { Run, Skip };

/// Why a file was refused: the file, the object path inside it ("Map1/Buildings/House3"), the component type
/// and field when the fault lies in one ("levels[2].cost"), and what is wrong.
struct LoadError {
    std::string File;
    std::string ObjectPath;
    std::string Component;
    std::string Field;
    std::string Message;
    /// One line: "Maps/Map1.json: Map1/House3: Tarvik.House.speed: expected a number, got a string".
    std::string ToString() const;
};

/// Local ids of a file: the "id" of each object and component that had one.
using LocalIds = std::unordered_map<const Object*, std::int64_t>;

/// The objects built from one scene or template file.
struct TreeLoadResult {
    /// Root objects in file order; empty when refused.
    std::vector<GameObject*> Roots;
    std::optional<LoadError> Error;
    /// The file's own ids, so that a tool saving the objects back keeps them.
    LocalIds Ids;
    bool Ok() const { return !Error.has_value(); }
};

/// Reads and writes the engine's JSON files: object trees (scenes and templates) and data assets. Main thread only;
/// loading lives in JsonLoading.cpp, saving in JsonSaving.cpp.
///
/// An object is `{"name", "tag", "layer", "active", "id", "transform": {"position", "rotation" | "euler",
/// "scale"}, "components": [{"type", "id", "enabled", "fields": {...}}], "children": [...]}`. A template file
/// is one object; a scene file is `{"objects": [...]}`. References inside a file are `{"ref": <id>}`, assets
/// `{"asset": "<resource path>"}`, enumerations their value's name (a number is accepted too), maps lists of
/// `{"key", "value"}`. Every fault refuses the whole file: nothing is built. Once a file is built (inert), each
/// component's CheckLoadedData may refuse it too; the built objects are then destroyed before anything ran.
class JsonSerializer {
public:
    /// Object trees nested deeper than this are refused. Reading and building recurse per level, at up to 3 KB of
    /// stack a level in the sanitizer build, so this stays well inside an 8 MB stack in every build.
    static constexpr int MaxDepth = 1'000;

    /// Builds the objects of a parsed file as inert objects in scene (no lifecycle runs); fileName is for messages.
    static TreeLoadResult LoadObjects(const nlohmann::json& document, Scene& scene, std::string_view fileName,
                                      DataChecks checks = DataChecks::Run);
    /// Parses text and builds as LoadObjects does.
    static TreeLoadResult LoadText(std::string_view text, Scene& scene, std::string_view fileName);
    /// Reads a file and builds as LoadObjects does; messages name fileName, or the file itself when empty.
    static TreeLoadResult LoadFile(const std::filesystem::path& file, Scene& scene, std::string_view fileName = {},
                                   DataChecks checks = DataChecks::Run);

    /// Writes one object tree (a template). Local ids are taken from ids where given, else numbered from 1
    /// in tree order; only referenced objects and components get one. A Ref to something outside the tree is
    /// written as null with a warning.
    static nlohmann::json SaveObject(const GameObject& root, const LocalIds* ids = nullptr);
    /// Writes several trees as a scene file.
    static nlohmann::json SaveObjects(const std::vector<const GameObject*>& roots, const LocalIds* ids = nullptr);

    /// Adds to one object's dump entry what this layer cannot know (the template a pool copied it from, ...).
    using DumpExtra = std::function<void(const GameObject& object, nlohmann::json& entry)>;
    /// Live trees as JSON for checks from outside the program: {"objects": [...]}, one entry per object in
    /// pre-order, each with "id", "path" (slash path of names), "activeSelf", "activeInHierarchy", world
    /// "position", "euler" and "scale" (lossy), "localPosition" and "components": [{"type", "id", "enabled",
    /// "fields", "state"}]. Fields are written as in a scene file, references by the dump's own ids; "state" is
    /// what ReflectState visits. The same trees give the same text.
    static nlohmann::json DumpObjects(const std::vector<const GameObject*>& roots, const DumpExtra& extra = {});

    /// Parses a data asset and loads its fields; nullptr with error set when refused.
    static std::shared_ptr<ScriptableAsset> LoadDataAsset(const nlohmann::json& document, std::string_view fileName,
                                                          LoadError& error);
    static nlohmann::json SaveDataAsset(const ScriptableAsset& asset);
    /// True when a parsed file is a data asset rather than an object tree.
    static bool IsDataAsset(const nlohmann::json& document);

    /// The text form: keys sorted, two-space indent, a final newline.
    static std::string ToText(const nlohmann::json& document);
    /// Writes the text form; returns the error text on failure.
    static std::optional<std::string> WriteFile(const std::filesystem::path& file, const nlohmann::json& document);
    /// Reads and parses a file; nullopt with error set on failure.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file, std::string& error);
};

} // namespace Engine
