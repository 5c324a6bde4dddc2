/*
 * Pans Target by the pointer's movement since the last frame. Update runs the touch path when
 * exactly one finger is down and the mouse path otherwise, so a second finger ends the touch pan.
 * Both paths share lastTouchPosition and isDragging and hand their pixel deltas to MoveCamera.
 * lastBranch tells a path whether it also ran last frame; if not, it only records where the
 * pointer is.
 */
#include "view/CameraController.h"

#include "core/InputManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

void CameraController::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Target", Target);
    visitor.Field("dragSpeed", dragSpeed);
}

void CameraController::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Target) fieldNames.push_back("Target");
}

void CameraController::Update() {
    Tarvik::InputManager* input = InputManager();
    if (!input || !input->Enabled() || Engine::Input::IsPointerOverUi()) {
        // Forgetting the branch makes the next active frame anchor afresh instead of applying the
        // movement made meanwhile.
        lastBranch = Branch::None;
        return;
    }
    if (Engine::Input::TouchCount() == 1)
        UpdateTouch();
    else
        UpdateMouse();
}

void CameraController::UpdateTouch() {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const bool ending = touch.Phase == Engine::TouchPhase::Ended || touch.Phase == Engine::TouchPhase::Canceled;
    if (lastBranch != Branch::Touch || lastFingerId != touch.FingerId) {
        lastBranch = Branch::Touch;
        lastFingerId = touch.FingerId;
        lastTouchPosition = touch.Position;
        // A finger first seen while it is lifting must not start a drag.
        isDragging = !ending;
        return;
    }
    switch (touch.Phase) {
    case Engine::TouchPhase::Began:
        lastTouchPosition = touch.Position;
        isDragging = true;
        break;
    case Engine::TouchPhase::Moved:
        if (!isDragging) break;
        MoveCamera(touch.Position - lastTouchPosition);
        lastTouchPosition = touch.Position;
        break;
    case Engine::TouchPhase::Stationary:
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        isDragging = false;
        break;
    }
}

void CameraController::UpdateMouse() {
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    if (lastBranch != Branch::Mouse) {
        lastBranch = Branch::Mouse;
        lastTouchPosition = pointer;
        isDragging = Engine::Input::GetMouseButton(0);
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        lastTouchPosition = pointer;
        isDragging = true;
    } else if (Engine::Input::GetMouseButton(0) && isDragging) {
        MoveCamera(pointer - lastTouchPosition);
        lastTouchPosition = pointer;
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        isDragging = false;
    }
}

void CameraController::MoveCamera(Engine::Vector2 delta) {
    Engine::Transform* target = Target.Get();
    if (!target) return;
    // The minus signs move Target against the pointer, so the view seems to be pulled along. With
    // dragSpeed 0.6 a delta of (10, 5) pixels gives (-6, 0, -6): depth counts double.
    const Engine::Vector3 local{-delta.x * dragSpeed, 0, -2 * delta.y * dragSpeed};
    target->Translate(target->TransformDirection(local));
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CameraController)
