/*
 * A rig is known to the scene's CameraBrain while it is enabled, and the brain has the active rig
 * pose itself. UpdatePose writes only the rig's own transform; copying that to the main camera is
 * the brain's part.
 */
#include "platform/vcam/VirtualCamera.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/OrbitalFollow.h"

namespace Engine {

void LensSettings::Reflect(FieldVisitor& visitor) {
    visitor.Field("Orthographic", Orthographic);
    visitor.Field("OrthographicSize", OrthographicSize);
    visitor.Field("FieldOfView", FieldOfView);
    visitor.Field("NearClipPlane", NearClipPlane);
    visitor.Field("FarClipPlane", FarClipPlane);
}

bool VirtualCamera::IsLive() const {
    const auto* brain = gameObject()->GetScene().FindService<CameraBrain>();
    return brain && brain->ActiveCamera() == this;
}

void VirtualCamera::UpdatePose() {
    Transform* target = Follow.Get();
    if (!target) return;
    // A disabled orbit component counts as absent, and the rig falls back to the plain offset
    // below.
    if (auto* orbit = GetComponent<OrbitalFollow>(); orbit && orbit->IsActiveAndEnabled()) {
        Vector3 position;
        Quaternion rotation;
        orbit->PoseFor(target->Position(), position, rotation);
        transform()->SetPositionAndRotation(position, rotation);
        return;
    }
    // The offset does not turn with the target: a target at (3, 2, 0) with the default offset puts
    // the rig at (3, 2, -10), whichever way it faces.
    transform()->SetPosition(target->Position() + FollowOffset);
}

void VirtualCamera::Reflect(FieldVisitor& visitor) {
    visitor.Field("Priority", Priority);
    visitor.Field("Lens", Lens);
    visitor.Field("Follow", Follow);
    visitor.Field("FollowOffset", FollowOffset);
}

void VirtualCamera::OnEnable() {
    JoinService<CameraBrain>(this);
}
void VirtualCamera::OnDisable() {
    LeaveService<CameraBrain>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::VirtualCamera)
