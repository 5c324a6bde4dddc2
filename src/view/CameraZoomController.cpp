/*
 * Drives the lens size of a virtual camera in two stages. Pinches and newly created maps only
 * change targetSize; Update then moves the lens part of the way to it each frame, pinch or not.
 * AfterCreateMap also replaces maxSize, the upper bound that later pinches are held to.
 */
#include "view/CameraZoomController.h"

#include "core/EventManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/vcam/VirtualCamera.h"

namespace Tarvik {

void CameraZoomController::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("mirvexCamera", mirvexCamera);
}

void CameraZoomController::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!mirvexCamera) fieldNames.push_back("mirvexCamera");
}

void CameraZoomController::Awake() {
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &CameraZoomController::AfterCreateMap);
}

void CameraZoomController::AfterCreateMap() {
    Tarvik::MapManager* maps = MapManager();
    Map* map = maps ? maps->CurrentMap.Get() : nullptr;
    if (!map) return;
    maxSize = map->CameraClampSize();
    // Keeps maxSize from falling below minSize, so the pinch clamp always has a valid range.
    if (maxSize < minSize)
        maxSize = minSize;
    else if (maxSize > LargestSize)
        maxSize = LargestSize;
    targetSize = maxSize * 0.5f;
}

void CameraZoomController::Update() {
    if (Engine::Input::TouchCount() == 2) {
        const Engine::Touch first = Engine::Input::GetTouch(0);
        const Engine::Touch second = Engine::Input::GetTouch(1);
        // Taking off this frame's movement gives where each finger was before, so no spread has to
        // be stored between frames.
        const Engine::Vector2 firstBefore = first.Position - first.DeltaPosition;
        const Engine::Vector2 secondBefore = second.Position - second.DeltaPosition;
        const float spreadBefore = Engine::Vector2::Distance(firstBefore, secondBefore);
        const float spread = Engine::Vector2::Distance(first.Position, second.Position);
        // Spreading the fingers from 200 to 250 pixels adds -5, so a target of 25 becomes 20 and
        // the view closes in.
        targetSize += (spread - spreadBefore) * PinchFactor;
        if (targetSize < minSize)
            targetSize = minSize;
        else if (targetSize > maxSize)
            targetSize = maxSize;
    }
    Engine::VirtualCamera* camera = mirvexCamera.Get();
    if (!camera) return;
    // A 0.02 s frame covers 0.2 of the gap; the clamp stops a frame longer than 0.1 s from
    // overshooting the target.
    const float t = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * zoomLerpSpeed);
    float& size = camera->Lens.OrthographicSize;
    size += (targetSize - size) * t;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CameraZoomController)
