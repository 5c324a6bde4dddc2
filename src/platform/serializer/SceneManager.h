#pragma once
#include "platform/serializer/SceneLoader.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Scene;

/// Loads scenes by name ("Game", "Dev/Panels"): a name resolves only to Scenes/<name>.json inside the resource
/// root, by whole name. Main thread only; the asynchronous load parses its file on a worker thread.
///
/// An asynchronous load replaces the current scene's content at the end of a frame: the file is parsed on the
/// worker, then built on the main thread; only a file that builds replaces anything. The old objects are disabled
/// and destroyed (no quit notices), the scene takes the new name, and the new roots wake in file order. Game time
/// goes on, and the scene's services (input, tasks, posts, the save hook) carry over to the new content.
class SceneManager {
public:
    /// "Scenes/<name>" for a name of an existing scene file; nullopt with why not (empty, absolute, "..", none).
    static std::optional<std::string> ScenePath(std::string_view name, std::string& error);
    /// Loads a scene synchronously into scene and names scene after it (start-up). Nothing is built on refusal; a
    /// name that is no scene is returned as the error, for the caller to report.
    static SceneLoadResult LoadScene(std::string_view name, Scene& scene);
    /// Asks for the scene name to replace the current one. A name that is no scene gets one error line, and a
    /// request while another is pending a warning; both return false and change nothing.
    static bool LoadSceneAsync(std::string_view name);
    /// Whether the current scene has a load pending.
    static bool Pending();
    /// For runs with exact frames: a load then completes at the end of the first frame that ends at least this
    /// many seconds of game time after the request, waiting for the worker if it has not finished. nullopt (the
    /// default) completes a load at the end of the first frame after the worker finished.
    static void SetExactTiming(std::optional<double> minSeconds);
};

} // namespace Engine
