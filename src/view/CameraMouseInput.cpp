#include "view/CameraMouseInput.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void CameraMouseInput::Update() {
    const Engine::Vector3 pointer = Engine::Vector3::FromXY(Engine::Input::MousePosition());
    const int height = Engine::Camera::ScreenHeight();
    // A minimised window reports no height; turning by 360/0 would leave the camera's rotation NaN for good.
    if (Engine::Input::GetMouseButton(0) && height > 0) {
        if (OrbitCamera* cam = _cam.Get()) {
            const float k = 360.0f / static_cast<float>(height);
            cam->Move((pointer.x - _prevMousePos.x) * k, -(pointer.y - _prevMousePos.y) * k);
        }
    }
    _prevMousePos = pointer;
}

ENGINE_REGISTER(CameraMouseInput)
