#include "islands/UpImg.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

void UpImg::Initialize() {
    // The island camera keeps one angle, so turning the arrow once keeps it facing the player.
    if (Engine::Camera* camera = Engine::Camera::Main()) transform()->SetRotation(camera->transform()->Rotation());
    gameObject()->SetActive(false);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UpImg)
