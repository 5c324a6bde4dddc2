/*
 * Decides at each release whether a gesture was a tap or a drag and raises the result on the event
 * bus. Update reads touches on mobile and the mouse elsewhere, and both paths translate their
 * input into Press, Measure and Release. Press resets the gesture's state, Measure rewrites the
 * verdict from the distance to the start point, and Release settles and reports it.
 */
#include "view/DragDetector.h"

#include "core/EventManager.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <string>

namespace Tarvik {
namespace {
// The object's path from the scene root, as load reports name it.
std::string ObjectPath(const Engine::Transform* transform) {
    // Walks up the parents and puts each name in front, giving a path such as "Root/Panel/Item".
    std::string path = transform->gameObject()->Name();
    for (const Engine::Transform* parent = transform->Parent(); parent; parent = parent->Parent())
        path = parent->gameObject()->Name() + "/" + path;
    return path;
}
} // namespace

void DragDetector::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("dragThreshold", dragThreshold);
}

void DragDetector::Awake() {
    // With NaN or infinity no distance would ever count as a drag; with a negative value even an
    // unmoved press would.
    if (std::isfinite(dragThreshold) && dragThreshold >= 0) return;
    Engine::Log::Error(ObjectPath(transform()) + ": " + std::string(GetType().Name) + ".dragThreshold " +
                       std::to_string(dragThreshold) + " is not a distance in pixels; 3 is used");
    dragThreshold = DefaultThreshold;
}

void DragDetector::Update() {
    if (Engine::Application::IsMobile())
        UpdateTouch();
    else
        UpdateMouse();
}

void DragDetector::UpdateTouch() {
    const int count = Engine::Input::TouchCount();
    if (count != 1) {
        // Only a gesture already begun is marked, and the mark stays until the next Press. Nothing
        // is measured or released while the count is not one.
        if (count > 1 && inputDown) multiTouch = true;
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.Phase) {
    case Engine::TouchPhase::Began:
        Press(touch.Position);
        break;
    case Engine::TouchPhase::Moved:
        if (inputDown) Measure(touch.Position);
        break;
    case Engine::TouchPhase::Stationary:
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        Release(touch.Position);
        break;
    }
}

void DragDetector::UpdateMouse() {
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0))
        Press(pointer);
    else if (Engine::Input::GetMouseButton(0) && inputDown)
        Measure(pointer);
    else if (Engine::Input::GetMouseButtonUp(0))
        Release(pointer);
}

void DragDetector::Press(Engine::Vector2 position) {
    startPosition = position;
    inputDown = true;
    _dragged = false;
    pressOverUi = Engine::Input::IsPointerOverUi();
    multiTouch = false;
}

void DragDetector::Measure(Engine::Vector2 position) {
    // The verdict can go back: at threshold 3, a pointer that moves 4 pixels away and ends 2 from
    // its start is a tap. Exactly 3 is still a tap.
    _dragged = Engine::Vector2::Distance(startPosition, position) > dragThreshold;
}

void DragDetector::Release(Engine::Vector2 position) {
    // The release point is one more measurement, so a flick released far from its press in the very next
    // frame is a drag. A release without a press seen, a press over the UI and a pinch never make a tap.
    if (inputDown) Measure(position);
    // This has to follow Measure, which would overwrite the forced verdict with one based on
    // distance alone.
    if (!inputDown || pressOverUi || multiTouch) _dragged = true;
    inputDown = false;
    auto& bus = Engine::EventBus::Current();
    bus.Raise(EventManager::ScreenPosition, position);
    bus.Raise(EventManager::DragControl, _dragged);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::DragDetector)
