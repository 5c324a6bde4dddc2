/*
 * Records a press on a part and judges, when the pointer exits, whether it became a drag. The
 * editor-bound operations drive it in the order press, exit, complete; an exit without a recorded
 * press only updates the stored points and distances.
 */
#include "view/DraggingManager.h"

#include "platform/scene/Reflection.h"

#include <cmath>

namespace Tarvik {

void DraggingManager::OnPointerDown(const Engine::PointerEventData& data, int32_t index) {
    _downPoint = data.Position;
    _PartIndex = index;
    IsDown = true;
}

void DraggingManager::OnPointerExit(const Engine::PointerEventData& data) {
    _exitPoint = data.Position;
    _xDistance = std::fabs(_downPoint.x - _exitPoint.x);
    _yDistance = std::fabs(_downPoint.y - _exitPoint.y);
    const Engine::GameObject* under = data.Hovered.Get();
    const bool overThumbnail = under && under->CompareTag("Thumbnail");
    // The vertical distance need only be a third of the horizontal: 30 across and 10 up is a drag,
    // 31 across is not. An exit over no object counts as not over a thumbnail.
    if (!overThumbnail && _yDistance >= _xDistance / 3 && IsDown) IsDragging = true;
}

void DraggingManager::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("IsDown", IsDown);
    visitor.Field("IsDragging", IsDragging);
}

void DraggingManager::Operations(Engine::OperationTable& table) {
    table.Add("OnPointerDown", &DraggingManager::OnPointerDown);
    table.Add("OnPointerExit", &DraggingManager::OnPointerExit);
    table.Add("CompleteDragging", &DraggingManager::CompleteDragging);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::DraggingManager)
