#include "islands/MapManager.h"

#include "core/Checkpoint.h"
#include "core/CloneTools.h"
#include "core/EventManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"
#include "platform/serializer/Resources.h"

namespace Tarvik {

void MapManager::Awake() {
    MonoSingleton::Awake();
    // An island set in the editor is the one on show; a refused first build goes back to its index.
    if (CurrentMap) _shownIndex = LevelIndexManager()->CurrentIndex();
}

void MapManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("CurrentMap", CurrentMap);
}

std::string MapManager::TemplatePath(int index) {
    return "Maps/Map" + std::to_string(index);
}

bool MapManager::TemplatesAcceptable(const std::string& path) const {
    // The file itself is read first so that its refusal comes back to us instead of being logged on the way.
    const Engine::ResolvedResource file = Engine::Resources::Resolve(path, ".json");
    if (file.File) {
        Engine::TreeLoadResult single = Engine::Resources::TryLoadTemplate(path);
        if (!single.Ok()) {
            Engine::Log::Error("Island template refused: " + single.Error->ToString());
            return false;
        }
    } else if (!file.Error.empty()) {
        Engine::Log::Error("Island template refused: " + file.Error);
        return false;
    }
    const std::vector<Engine::GameObject*> templates = Engine::Resources::LoadAll(path);
    if (templates.empty()) {
        Engine::Log::Error("No island template at '" + path + "'; the island on show is kept");
        return false;
    }
    // The loader refuses a template whose island root or sites break the requirements; only a template that
    // is no island at all gets this far.
    for (const Engine::GameObject* root : templates)
        if (!root->GetComponent<Map>()) {
            Engine::Log::Error("Island template refused: " + path + ".json: " + root->Name() +
                               ": the root carries no Tarvik.Map");
            return false;
        }
    return true;
}

void MapManager::CreateCurrentMap() {
    Tarvik::LevelIndexManager* levels = LevelIndexManager();
    const std::string path = TemplatePath(levels->CurrentIndex());
    // Nothing is torn down before the new island is known to be buildable.
    if (!TemplatesAcceptable(path)) {
        if (_shownIndex >= 0) levels->SetCurrentIndex(_shownIndex);
        return;
    }
    if (CurrentMap) {
        Engine::EventBus::Current().Raise(EventManager::MapDestroyed);
        // Deferred to the end of the frame: the old island still hears this frame's events, before the new one.
        if (CurrentMap) CurrentMap->gameObject()->GetScene().Destroy(CurrentMap->gameObject());
    }
    CurrentMap = CloneTools::InstantiateRandom<Tarvik::Map>(path);
    if (!CurrentMap) {
        Engine::Log::Error("MapManager: the island at '" + path + "' could not be instantiated");
        _shownIndex = -1;
        return;
    }
    _shownIndex = levels->CurrentIndex();
    CurrentMap->CreateOnStart();
    Engine::EventBus::Current().Raise(EventManager::AfterCreateMap);
    Checkpoint::Current().Run();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::MapManager)
