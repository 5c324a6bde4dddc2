/*
 * Turns pointer releases into taps. Start subscribes to two events on the current bus: one stores
 * the release position, the other casts a ray through that stored position unless the release
 * ended a drag. The position event therefore has to arrive before the drag event, or the ray goes
 * through an older point.
 */
#include "view/RaycastManager.h"

#include "core/EventManager.h"
#include "core/RayTriggerBase.h"
#include "platform/events/ComponentCache.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void RaycastManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("layerMask", layerMask);
}

void RaycastManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    // An empty mask would make every tap target silently untappable.
    if (layerMask == 0) fieldNames.push_back("layerMask");
}

void RaycastManager::Start() {
    auto& bus = Engine::EventBus::Current();
    bus.Register(EventManager::DragControl, this, &RaycastManager::DragControl);
    bus.Register(EventManager::ScreenPosition, this, &RaycastManager::ScreenPosition);
}

void RaycastManager::ScreenPosition(Engine::Vector2 position) {
    screenPosition = position;
}

void RaycastManager::DragControl(bool dragged) {
    if (dragged) return;
    // Checked before the ray, so that a tap on a button does not also trigger the object behind
    // it.
    if (Engine::Input::IsPointerOverUi()) return;
    Engine::GameObject* hitObject = RaycastObject();
    if (!hitObject) return;
    // Only the object hit is looked at: without a RayTriggerBase it absorbs the tap.
    if (auto* trigger = Engine::GetCachedComponent<RayTriggerBase>(hitObject)) trigger->OnTriggered();
}

Engine::GameObject* RaycastManager::RaycastObject() const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, MaxDistance, static_cast<Engine::LayerMask>(layerMask), hit)) return nullptr;
    return hit.Object();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::RaycastManager)
