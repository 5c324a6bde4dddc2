/*
 * Loads scene and template files into one private scene, keeps the JSON each gave when saved right
 * after loading, and later reports or writes what differs. Open fills _files; callers then change
 * the live objects through its entries. Diff and Collect save those objects again and compare the
 * result with Before. Data assets reached through the scenes' DepotManagers are compared with
 * their files on disk instead. Write puts the texts from Collect into temporary files and renames
 * these over the originals.
 */
#include "FileSet.h"

#include "islands/DepotManager.h"
#include "islands/MapSO.h"
#include "platform/serializer/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

namespace IslandTool {

namespace {

using json = nlohmann::json;
using Names = std::map<std::int64_t, std::string>;

// The ids of a written file, by the names of what they point at, so that changed references read as names.
void CollectNames(const json& object, Names& names) {
    if (!object.is_object()) return;
    const std::string name = object.value("name", std::string());
    if (object.contains("id") && object["id"].is_number_integer()) names[object["id"].get<std::int64_t>()] = name;
    // A component goes in under the name of the object that holds it, so a reference to a
    // component reads as that object's name.
    if (object.contains("components"))
        for (const json& component : object["components"])
            if (component.contains("id") && component["id"].is_number_integer())
                names[component["id"].get<std::int64_t>()] = name;
    if (object.contains("children"))
        for (const json& child : object["children"])
            CollectNames(child, names);
}

// Gives the short text of one value in a change line. If names maps 12 to Pier, {"ref": 12}
// becomes Pier and [{"ref": 12}, null] becomes [Pier, none]. Objects of any other shape come out
// as raw JSON.
std::string Render(const json& value, const Names& names) {
    if (value.is_null()) return "none";
    // An empty string is shown as a pair of quotes, as otherwise nothing would stand beside the
    // arrow.
    if (value.is_string()) return value.get<std::string>().empty() ? "\"\"" : value.get<std::string>();
    if (value.is_object() && value.size() == 1 && value.contains("ref")) {
        const auto found =
            value["ref"].is_number_integer() ? names.find(value["ref"].get<std::int64_t>()) : names.end();
        // An id that names does not hold stays visible as raw JSON.
        return found == names.end() ? value.dump() : found->second;
    }
    if (value.is_object() && value.size() == 1 && value.contains("asset") && value["asset"].is_string())
        return value["asset"].get<std::string>();
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            text += (i ? ", " : "") + Render(value[i], names);
        return text + "]";
    }
    return value.dump();
}

void DiffFields(const std::string& prefix, const json& before, const json& after, const Names& oldNames,
                const Names& newNames, std::vector<std::string>& lines) {
    // The keys of both sides are merged, so a field that was added or dropped is compared too.
    std::set<std::string> keys;
    for (auto it = before.begin(); it != before.end(); ++it)
        keys.insert(it.key());
    for (auto it = after.begin(); it != after.end(); ++it)
        keys.insert(it.key());
    for (const std::string& key : keys) {
        // A missing field counts as null: it prints as "none", and a missing field against an
        // explicit null is no change.
        const json none;
        const json& from = before.contains(key) ? before[key] : none;
        const json& to = after.contains(key) ? after[key] : none;
        if (from != to)
            lines.push_back(prefix + "." + key + ": " + Render(from, oldNames) + " -> " + Render(to, newNames));
    }
}

// Walks the old and the new tree in step, pairing components and children by position, not by name
// or id. Paths use the new names: a child Dock below Map0 is reported as Map0/Dock.
void DiffObject(const std::string& file, const std::string& parentPath, const json& before, const json& after,
                const Names& oldNames, const Names& newNames, std::vector<std::string>& lines) {
    const std::string path = (parentPath.empty() ? "" : parentPath + "/") + after.value("name", std::string());
    // This is a named object because the references below may bind to it and are used until the
    // end of the function.
    const json empty = json::array();
    const json& oldComponents = before.contains("components") ? before["components"] : empty;
    const json& newComponents = after.contains("components") ? after["components"] : empty;
    for (std::size_t i = 0; i < newComponents.size() && i < oldComponents.size(); ++i)
        DiffFields(file + ": " + path + ": " + newComponents[i].value("type", std::string()),
                   oldComponents[i].value("fields", json::object()), newComponents[i].value("fields", json::object()),
                   oldNames, newNames, lines);
    const json& oldChildren = before.contains("children") ? before["children"] : empty;
    const json& newChildren = after.contains("children") ? after["children"] : empty;
    for (std::size_t i = 0; i < newChildren.size() && i < oldChildren.size(); ++i)
        DiffObject(file, path, oldChildren[i], newChildren[i], oldNames, newNames, lines);
}

// Serializes the live objects in the form their file has: a list of roots for a scene, the single
// root for a template. Before and every later state come from here, so mere formatting differences
// in the file on disk never count as changes.
json Save(const FileSet::File& file) {
    if (file.IsScene) {
        std::vector<const Engine::GameObject*> roots(file.Roots.begin(), file.Roots.end());
        return Engine::JsonSerializer::SaveObjects(roots, &file.Ids);
    }
    return Engine::JsonSerializer::SaveObject(*file.Roots.front(), &file.Ids);
}

// The pointers lead into document, which must outlive them and stay unmodified while they are
// used.
std::vector<const json*> RootsOf(const json& document) {
    std::vector<const json*> roots;
    if (document.contains("objects"))
        for (const json& object : document["objects"])
            roots.push_back(&object);
    else
        roots.push_back(&document);
    return roots;
}

// The data assets the scenes' catalogues point at; the island tool writes their site counts.
std::vector<Tarvik::MapSO*> SceneAssets(const std::vector<FileSet::File*>& scenes) {
    // Several catalogues may share one asset, so each is taken once, in order of first appearance.
    // Assets without a path are left out, since there is no file to compare them with.
    std::vector<Tarvik::MapSO*> assets;
    for (const FileSet::File* scene : scenes)
        for (const Engine::GameObject* root : scene->Roots)
            for (const Tarvik::DepotManager* depot : root->GetComponentsInChildren<Tarvik::DepotManager>(true))
                for (const auto& asset : depot->MapSos)
                    if (asset && !asset->Path().empty() &&
                        std::find(assets.begin(), assets.end(), asset.get()) == assets.end())
                        assets.push_back(asset.get());
    return assets;
}

// Lists the .json files below folder as sorted resource paths: Maps/Map0.json under the root
// becomes Maps/Map0. A folder that does not exist gives an empty list, because the error code ends
// the loop before its first pass.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path root = Engine::Resources::Root();
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory iteration has no defined order; sorting keeps runs and their reports repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

FileSet::FileSet() = default;

// The roots are destroyed while _scene still exists, as members are torn down only after this
// body.
FileSet::~FileSet() {
    for (File& file : _files)
        for (Engine::GameObject* root : file.Roots)
            _scene.DestroyImmediate(root);
}

// Stops at the first path that fails; files loaded before it remain in _files.
bool FileSet::Open(const std::vector<std::string>& given, std::ostream& err) {
    std::vector<std::string> paths;
    for (std::string path : given) {
        // Both spellings are accepted: Maps/Map0.json is cut to Maps/Map0, the form that
        // File::Path and Find use.
        if (path.ends_with(".json")) path.resize(path.size() - 5);
        paths.push_back(path);
    }
    if (paths.empty()) {
        paths = FilesUnder("Maps");
        for (const std::string& scene : FilesUnder("Scenes"))
            paths.push_back(scene);
    }
    for (const std::string& path : paths) {
        // A path given twice is loaded once, so one file on disk never has two entries with
        // competing changes.
        if (Find(path)) continue;
        Engine::ResolvedResource resolved = Engine::Resources::Resolve(path, ".json");
        if (!resolved.File) {
            err << "tarvik-island-tool: " << path
                << ".json: " << (resolved.Error.empty() ? "no such file in the resource folder" : resolved.Error)
                << "\n";
            return false;
        }
        std::string error;
        std::optional<json> document = Engine::JsonSerializer::ReadFile(*resolved.File, error);
        if (!document) {
            err << "tarvik-island-tool: " << path << ".json: " << error << "\n";
            return false;
        }
        // Data assets hold no object tree. Skipping them lets the default folders contain both
        // kinds.
        if (Engine::JsonSerializer::IsDataAsset(*document)) continue;
        File file;
        file.Path = path;
        file.Disk = *resolved.File;
        file.IsScene = document->contains("objects");
        Engine::TreeLoadResult loaded =
            Engine::JsonSerializer::LoadObjects(*document, _scene, file.Name(), Engine::DataChecks::Skip);
        if (!loaded.Ok()) {
            err << loaded.Error->ToString() << "\n";
            return false;
        }
        // Save takes only the front root of a template, so any other number of roots has to be
        // refused here.
        if (!file.IsScene && loaded.Roots.size() != 1) {
            err << file.Name() << ": a template holds exactly one root object\n";
            return false;
        }
        file.Roots = std::move(loaded.Roots);
        file.Ids = std::move(loaded.Ids);
        // Save reads IsScene, Roots and Ids, so all three must be set before this snapshot.
        file.Before = Save(file);
        _files.push_back(std::move(file));
    }
    return true;
}

// The pointers lead into _files, and another Open may move its elements; fetch them again after
// one. The same goes for Scenes and Find.
std::vector<FileSet::File*> FileSet::Templates() {
    std::vector<File*> found;
    for (File& file : _files)
        if (!file.IsScene && file.Path.starts_with("Maps/")) found.push_back(&file);
    return found;
}

std::vector<FileSet::File*> FileSet::Scenes() {
    std::vector<File*> found;
    for (File& file : _files)
        if (file.IsScene) found.push_back(&file);
    return found;
}

FileSet::File* FileSet::Find(const std::string& path) {
    for (File& file : _files)
        if (file.Path == path) return &file;
    return nullptr;
}

FileSet::Changes FileSet::Diff() {
    Changes changes;
    for (const File& file : _files) {
        const json after = Save(file);
        // Old and new names are kept apart, so each side of a change line shows the name that was
        // valid in its own state.
        Names oldNames, newNames;
        const auto oldRoots = RootsOf(file.Before);
        const auto newRoots = RootsOf(after);
        // All roots are collected before any is compared, because a reference may point into
        // another root.
        for (const json* root : oldRoots)
            CollectNames(*root, oldNames);
        for (const json* root : newRoots)
            CollectNames(*root, newNames);
        const std::size_t before = changes.Lines.size();
        for (std::size_t i = 0; i < oldRoots.size() && i < newRoots.size(); ++i)
            DiffObject(file.Name(), "", *oldRoots[i], *newRoots[i], oldNames, newNames, changes.Lines);
        // A file counts once, however many lines it added.
        if (changes.Lines.size() > before) ++changes.Files;
    }
    // Assets have no Before snapshot, so their file is read again. If it cannot be read, every
    // field that is not null is reported as changed from none.
    for (Tarvik::MapSO* asset : SceneAssets(Scenes())) {
        Engine::ResolvedResource resolved = Engine::Resources::Resolve(asset->Path(), ".json");
        std::string error;
        std::optional<json> old =
            resolved.File ? Engine::JsonSerializer::ReadFile(*resolved.File, error) : std::nullopt;
        const json now = Engine::JsonSerializer::SaveDataAsset(*asset);
        const std::size_t before = changes.Lines.size();
        const std::string name = std::filesystem::path(asset->Path()).filename().string();
        // The name maps are empty here, so a reference inside an asset prints as raw JSON.
        DiffFields(asset->Path() + ".json: " + name + ": " + now.value("type", std::string()),
                   old ? old->value("fields", json::object()) : json::object(), now.value("fields", json::object()), {},
                   {}, changes.Lines);
        if (changes.Lines.size() > before) ++changes.Files;
    }
    return changes;
}

// Prepares the full text of each changed file before Write touches the disk.
std::vector<FileSet::Pending> FileSet::Collect() {
    std::vector<Pending> pending;
    for (const File& file : _files) {
        json after = Save(file);
        // Whole documents are compared, so a difference outside the component fields, such as a
        // new id, also gets the file written even though Diff has no line for it.
        if (after != file.Before) pending.push_back({file.Disk, Engine::JsonSerializer::ToText(after)});
    }
    for (Tarvik::MapSO* asset : SceneAssets(Scenes())) {
        Engine::ResolvedResource resolved = Engine::Resources::Resolve(asset->Path(), ".json");
        if (!resolved.File) continue;
        std::string error;
        std::optional<json> old = Engine::JsonSerializer::ReadFile(*resolved.File, error);
        json now = Engine::JsonSerializer::SaveDataAsset(*asset);
        if (!old || *old != now) pending.push_back({*resolved.File, Engine::JsonSerializer::ToText(now)});
    }
    return pending;
}

bool FileSet::Write(std::ostream& err) {
    std::vector<Pending> pending = Collect();
    std::vector<std::filesystem::path> temporaries;
    // Errors are ignored because a temporary that was already renamed is gone from its old name.
    auto removeTemporaries = [&] {
        std::error_code ignored;
        for (const auto& temporary : temporaries)
            std::filesystem::remove(temporary, ignored);
    };
    // Every file is written beside its original first, so a full disk or a read-only folder stops the run
    // before any original changed.
    for (const Pending& file : pending) {
        // Map0.json gets Map0.json.island-tool-tmp in the same folder, which keeps the later
        // rename within one file system.
        std::filesystem::path temporary = file.Disk;
        temporary += ".island-tool-tmp";
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Only what this run created is ever removed again.
        if (out) temporaries.push_back(temporary);
        if (out) out << file.Text;
        // Closing flushes the buffer, so a disk that fills up at the last bytes is noticed here,
        // before any rename.
        if (out) out.close();
        if (!out || out.fail()) {
            err << "tarvik-island-tool: cannot write " << file.Disk.generic_string() << ": " << std::strerror(errno)
                << "; nothing was written\n";
            removeTemporaries();
            return false;
        }
    }
    // The indexes match: each pass of the loop above either added one temporary or left the
    // function.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        std::error_code error;
        std::filesystem::rename(temporaries[i], pending[i].Disk, error);
        if (error) {
            err << "tarvik-island-tool: cannot replace " << pending[i].Disk.generic_string() << ": " << error.message()
                << "\n";
            removeTemporaries();
            return false;
        }
    }
    return true;
}

} // namespace IslandTool
