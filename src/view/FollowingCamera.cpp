/*
 * Eases the main camera toward a followed object. Initialize stores the object and offset, and
 * Update looks up the main camera anew each frame and moves that, not the component's own object.
 */
#include "view/FollowingCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Tarvik {

void FollowingCamera::Initialize(Engine::Transform* followed, Engine::Vector3 followOffset) {
    target = followed;
    offset = followOffset;
}

void FollowingCamera::Update() {
    Engine::Transform* followed = target.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!followed || !camera) return;
    Engine::Transform* own = camera->transform();
    const Engine::Vector3 current = own->Position();
    const Engine::Vector3 goal = followed->Position() + offset;
    // The step shrinks with the gap: from 10 units away it moves 2, then 1.6.
    own->SetPosition(current + (goal - current) * 0.2f);
}

void FollowingCamera::Operations(Engine::OperationTable& table) {
    table.Add("Initialize", &FollowingCamera::Initialize);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::FollowingCamera)
