#pragma once
#include "platform/serializer/JsonSerializer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

/// What loading a scene file gave: its root objects, or why it was refused (then nothing was built).
struct SceneLoadResult {
    std::vector<GameObject*> Roots;
    std::optional<LoadError> Error;
    bool Ok() const { return !Error.has_value(); }
    /// The refusal as one line, or empty.
    std::string Message() const { return Error ? Error->ToString() : std::string(); }
};

/// Loads a scene file from the resource folder into a live scene.
class SceneLoader {
public:
    /// Builds every object of path.json ("Scenes/Game") inert in scene, then brings the roots to life in file
    /// order, so each Awake and OnEnable sees the whole file built. Nothing is built when the file is refused.
    static SceneLoadResult Load(std::string_view path, Scene& scene);
    /// Logs one error line, "file: object/path: Type.Field is not set", for every stored field a component of
    /// these trees says it cannot work without and that was left empty.
    static void ReportMissingEditorData(const std::string& fileName, const std::vector<GameObject*>& roots);
};

} // namespace Engine
