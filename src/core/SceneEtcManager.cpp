#include "core/SceneEtcManager.h"

#include "core/EventManager.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void SceneEtcManager::Awake() {
    MonoSingleton::Awake();
    if (!KeptByWake()) return;
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &SceneEtcManager::OnAwake);
}

void SceneEtcManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("EmptyPlane", EmptyPlane);
}

void SceneEtcManager::OnAwake() {
    // A scene without the plane is reported when it is loaded; here it simply has nothing to hide.
    if (EmptyPlane) EmptyPlane->SetActive(false);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SceneEtcManager)
