#include "islands/GameManager.h"

#include "islands/StreamingManager.h"
#include "platform/base/Application.h"
#include "platform/scene/Reflection.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"

namespace Tarvik {

void GameManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("Color", Color);
}

void GameManager::Start() {
    Engine::Application::SetTargetFrameRate(60);
    UiManager()->Initialize();
    // The sequence belongs to this manager, so it ends with it if the manager is ever destroyed first.
    Engine::Tween::NewSequence(this).AppendInterval(StartDelay).AppendCallback([this] {
        StreamingManager()->Decide();
    });
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::GameManager)
