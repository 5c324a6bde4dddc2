#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine {

/// One input axis of a rig: a value in degrees with the range it is held to.
struct RigAxis {
    float Value = 0;
    /// Lower (x) and upper (y) bounds.
    Vector2 Range{-180, 180};
    /// Past a bound the value wraps round to the other one instead of stopping there.
    bool Wrap = false;

    /// Value held to the range: clamped, or wrapped for a wrapping axis.
    float Clamped() const;
    void Reflect(FieldVisitor& visitor);
};

/// Places its object's VirtualCamera on a sphere round the follow target: turned by HorizontalAxis degrees about
/// the vertical axis and VerticalAxis degrees of pitch (positive looks down), Radius units away, looking at the
/// target.
class OrbitalFollow final : public Component {
    ENGINE_COMPONENT(OrbitalFollow, "Engine.OrbitalFollow")
public:
    OrbitalFollow() = default;

    RigAxis HorizontalAxis{0, {-180, 180}, true};
    RigAxis VerticalAxis{17.5f, {-10, 45}, false};
    /// World units from the target.
    float Radius = 10;

    /// The rig's pose for a target at targetPosition.
    void PoseFor(Vector3 targetPosition, Vector3& position, Quaternion& rotation) const;

    void Reflect(FieldVisitor& visitor) override;
};

} // namespace Engine
