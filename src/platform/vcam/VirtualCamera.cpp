#include "platform/vcam/VirtualCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/OrbitalFollow.h"

namespace Engine {

bool VirtualCamera::IsLive() const {
    const auto* brain = gameObject()->GetScene().FindService<CameraBrain>();
    return brain && brain->ActiveCamera() == this;
}

void VirtualCamera::UpdatePose() {
    Transform* target = Follow.Get();
    if (!target) return;
    if (auto* orbit = GetComponent<OrbitalFollow>(); orbit && orbit->IsActiveAndEnabled()) {
        Vector3 position;
        Quaternion rotation;
        orbit->PoseFor(target->Position(), position, rotation);
        transform()->SetPositionAndRotation(position, rotation);
        return;
    }
    transform()->SetPosition(target->Position() + FollowOffset);
}

void VirtualCamera::Reflect(FieldVisitor& visitor) {
    // FIXME: visit Priority, the Lens fields, Follow and FollowOffset once platform/engine/Reflection.h exists.
    Component::Reflect(visitor);
}

void VirtualCamera::OnEnable() { gameObject()->GetScene().Service<CameraBrain>().Add(this); }
void VirtualCamera::OnDisable() { gameObject()->GetScene().Service<CameraBrain>().Remove(this); }

} // namespace Engine

ENGINE_REGISTER(Engine::VirtualCamera)
