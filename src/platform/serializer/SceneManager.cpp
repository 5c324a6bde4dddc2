/*
 * Resolves scene names to files and loads them, either at once through SceneLoader or by replacing
 * the running scene's content at a frame's end. For the latter, LoadSceneAsync starts a parse on a
 * worker, and a service of the scene polls it from an end-of-frame hook. Building, destroying and
 * activating objects all happen in that hook, never on the worker. The service holds one load at a
 * time, so callers must check Pending before Start.
 */
#include "platform/serializer/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Read at every end of frame, so a change also affects a load already pending.
std::optional<double> exactTiming;

// What the worker hands back: a document, or the reason there is none.
struct ParsedScene {
    std::optional<nlohmann::json> Document;
    std::string Error;
};

// The one pending load of a scene; its end-of-frame hook makes the switch.
class PendingSceneLoad final : public SceneService {
public:
    explicit PendingSceneLoad(Scene& scene) : _scene(scene) {
        _hook = scene.AddHook(
            Phase::EndOfFrame, [this] { EndOfFrame(); }, -100);
    }
    // Blocks until the worker has finished, so no parse outlives the service.
    ~PendingSceneLoad() override {
        if (_parse.valid()) _parse.wait();
    }

    // The future doubles as the pending flag: valid from Start until EndOfFrame takes or drops the
    // result.
    bool Pending() const { return _parse.valid(); }

    void Start(std::string name, std::string path, std::filesystem::path file) {
        _name = std::move(name);
        _fileName = std::move(path) + ".json";
        _requestTime = Time::GameTimeExact();
        // launch::async is needed: a deferred task would never report ready to the zero-second
        // poll in EndOfFrame. The lambda captures the file path and not this, so the worker shares
        // no members with the main thread.
        _parse = std::async(std::launch::async, [file = std::move(file)] {
            ParsedScene parsed;
            parsed.Document = JsonSerializer::ReadFile(file, parsed.Error);
            return parsed;
        });
    }

private:
    void EndOfFrame() {
        if (!_parse.valid()) return;
        if (_scene.Quitting()) {
            // Quit cancels the load: the parse is let finish and dropped.
            _parse.wait();
            _parse = {};
            return;
        }
        if (exactTiming) {
            // The small slack absorbs rounding in summed frame times. With a request at 2.0 and a
            // minimum of 0.5, the first frame ending at 2.5 completes the load, even if its sum
            // falls a hair short.
            if (Time::GameTimeExact() + 1e-9 < _requestTime + *exactTiming) return;
            _parse.wait();
        } else if (_parse.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        // get() leaves the future invalid, so Pending is already false during Switch and an Awake
        // in the new content may request another load.
        ParsedScene parsed = _parse.get();
        Switch(parsed);
    }

    void Switch(ParsedScene& parsed) {
        const std::string replaced = _scene.Name();
        if (!parsed.Document) {
            Log::Error("Scene \"" + _name + "\" refused: " + _fileName + ": " + parsed.Error + "; \"" + replaced +
                       "\" is kept");
            return;
        }
        // Collected before the build, because the new objects go into the same scene and could not
        // be told from the old roots afterwards.
        std::vector<Ref<GameObject>> oldRoots;
        for (Transform* root : _scene.RootTransforms())
            oldRoots.emplace_back(root->gameObject());
        // Built inert beside the old content, so a refusal can return with the old objects
        // untouched.
        TreeLoadResult tree = JsonSerializer::LoadObjects(*parsed.Document, _scene, _fileName);
        if (tree.Error) {
            Log::Error("Scene \"" + _name + "\" refused: " + tree.Error->ToString() + "; \"" + replaced + "\" is kept");
            return;
        }
        for (const Ref<GameObject>& root : oldRoots)
            if (root) _scene.DestroyImmediate(root.Get());
        // The old objects are flushed and the name is set before any new root is activated, so new
        // code wakes in the renamed scene without the old content.
        _scene.FlushDestroyed();
        _scene.SetName(_name);
        Log::Info("Loaded scene \"" + _name + "\" (replacing \"" + replaced + "\")");
        SceneLoader::ReportMissingEditorData(_fileName, tree.Roots);
        std::vector<Ref<GameObject>> roots(tree.Roots.begin(), tree.Roots.end());
        for (const Ref<GameObject>& root : roots)
            if (root) _scene.Activate(root.Get());
    }

    Scene& _scene;
    Scene::HookId _hook = 0;
    std::string _name;
    std::string _fileName;
    double _requestTime = 0;
    std::future<ParsedScene> _parse;
};

} // namespace

// The path returned has no extension. Names may contain folders: "Dev/Panels" gives
// "Scenes/Dev/Panels".
std::optional<std::string> SceneManager::ScenePath(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "an empty scene name";
        return std::nullopt;
    }
    std::string path = "Scenes/" + std::string(name);
    ResolvedResource resolved = Resources::Resolve(path, ".json");
    if (!resolved.File) {
        error = resolved.Error.empty() ? "no such scene in Scenes/" : resolved.Error;
        return std::nullopt;
    }
    return path;
}

SceneLoadResult SceneManager::LoadScene(std::string_view name, Scene& scene) {
    std::string error;
    std::optional<std::string> path = ScenePath(name, error);
    if (!path) {
        SceneLoadResult result;
        result.Error = LoadError{"Scenes/" + std::string(name) + ".json", "", "", "", error};
        return result;
    }
    SceneLoadResult result = SceneLoader::Load(*path, scene);
    // The name changes after Load has activated the roots, whereas an asynchronous switch renames
    // first.
    if (result.Ok()) scene.SetName(std::string(name));
    return result;
}

bool SceneManager::LoadSceneAsync(std::string_view name) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Scene \"" + std::string(name) + "\" cannot be loaded: no scene is running");
        return false;
    }
    PendingSceneLoad& pending = scene->Service<PendingSceneLoad>();
    if (pending.Pending()) {
        Log::Warning("Scene \"" + std::string(name) + "\" is not loaded: another scene load is pending");
        return false;
    }
    std::string error;
    std::optional<std::string> path = ScenePath(name, error);
    if (!path) {
        Log::Error("Scene \"" + std::string(name) + "\" cannot be loaded: " + error);
        return false;
    }
    // ScenePath returns the resource path alone, so it is resolved once more for the file the
    // worker reads.
    ResolvedResource resolved = Resources::Resolve(*path, ".json");
    pending.Start(std::string(name), *path, *resolved.File);
    return true;
}

bool SceneManager::Pending() {
    Scene* scene = Scene::Current();
    // Looks the service up and takes null to mean that no load is pending.
    const PendingSceneLoad* pending = scene ? scene->FindService<PendingSceneLoad>() : nullptr;
    return pending && pending->Pending();
}

void SceneManager::SetExactTiming(std::optional<double> minSeconds) {
    exactTiming = minSeconds;
}

} // namespace Engine
