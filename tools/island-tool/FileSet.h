#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace IslandTool {

/// The scenes and island templates of one tool run, loaded inertly (no lifecycle, no save store, no load-time
/// data checks, so a file the game would refuse can be mended), with what they held when loaded. Writes are
/// all-or-nothing: every changed file goes to a temporary file first, and only when all of them are written are
/// they renamed over the originals. Main thread only.
class FileSet {
public:
    /// One scene or template file.
    struct File {
        /// Resource path without extension ("Maps/Map0").
        std::string Path;
        std::filesystem::path Disk;
        bool IsScene = false;
        std::vector<Engine::GameObject*> Roots;
        Engine::LocalIds Ids;
        nlohmann::json Before;
        /// Resource path plus ".json", as messages name it.
        std::string Name() const { return Path + ".json"; }
    };

    FileSet();
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    /// Loads the given resource paths, or every template under "Maps/" and every scene under "Scenes/" when
    /// none is given. False after one line on err for a path outside the root, a missing or unreadable file.
    bool Open(const std::vector<std::string>& paths, std::ostream& err);

    std::vector<File>& Files() { return _files; }
    /// The templates under "Maps/", in path order.
    std::vector<File*> Templates();
    /// The scene files, in path order.
    std::vector<File*> Scenes();
    /// The file path a resource path names, or nullptr.
    File* Find(const std::string& path);

    /// Every field that differs from the loaded state, as "<file>: <object path>: <Type>.<Field>: <old> ->
    /// <new>" (prefixed with prefix), and the data assets of the scenes' DepotManagers likewise. Returns the
    /// number of changes and of changed files.
    struct Changes {
        std::vector<std::string> Lines;
        std::size_t Files = 0;
    };
    Changes Diff();
    /// Writes every changed file (as Diff found them). False after one line on err, with nothing written and no
    /// temporary file left.
    bool Write(std::ostream& err);

private:
    struct Pending {
        std::filesystem::path Disk;
        std::string Text;
    };
    std::vector<Pending> Collect();

    Engine::Scene _scene{"IslandTool"};
    std::vector<File> _files;
};

} // namespace IslandTool
