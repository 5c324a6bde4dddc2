#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Engine {

/// The lens a rig gives the main camera.
struct LensSettings {
    bool Orthographic = true;
    /// Half the view's height in world units.
    float OrthographicSize = 5.0f;
    /// Vertical, in degrees.
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    void Reflect(FieldVisitor& visitor);
};

/// A camera rig: a pose and a lens that the main camera takes in late update while the rig is the active one
/// (highest Priority; on a tie, the one enabled last). With a Follow target the rig stands at the target's
/// position plus FollowOffset and keeps its own rotation; an OrbitalFollow on the same object places it instead.
class VirtualCamera final : public Component {
    ENGINE_COMPONENT(VirtualCamera, "Engine.VirtualCamera")
public:
    VirtualCamera() = default;

    int Priority = 10;
    LensSettings Lens;
    /// What the rig follows; empty or destroyed leaves the rig where it is.
    Ref<Transform> Follow;
    /// World-space offset from the target's position.
    Vector3 FollowOffset{0, 0, -10};

    /// Whether this rig is the one the main camera follows now.
    bool IsLive() const;
    /// Moves the rig to its body's pose for the target's current position; the brain calls this each late update.
    void UpdatePose();

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    long long _enabledOrder = 0;
};

} // namespace Engine
