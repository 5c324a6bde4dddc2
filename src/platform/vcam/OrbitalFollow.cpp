/*
 * Turns two angles and a radius into a pose on a sphere round a target. PoseFor reads both axes
 * through Clamped, so the stored values may lie out of range.
 */
#include "platform/vcam/OrbitalFollow.h"

#include "platform/math/Math.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Reflection.h"

namespace Engine {

float RigAxis::Clamped() const {
    const float low = Range.x, high = Range.y;
    // An empty or reversed range gives low, which also keeps a zero length away from Repeat.
    if (!(high > low)) return low;
    // With -180 to 180, a Value of 190 gives -180 + Repeat(370, 360) = -170.
    if (Wrap) return low + Mathf::Repeat(Value - low, high - low);
    return Mathf::Clamp(Value, low, high);
}

void RigAxis::Reflect(FieldVisitor& visitor) {
    visitor.Field("Value", Value);
    visitor.Field("Range", Range);
    visitor.Field("Wrap", Wrap);
}

void OrbitalFollow::PoseFor(Vector3 targetPosition, Vector3& position, Quaternion& rotation) const {
    rotation = Quaternion::Euler(VerticalAxis.Clamped(), HorizontalAxis.Clamped(), 0.0f);
    position = targetPosition + rotation * Vector3(0, 0, -Radius);
}

void OrbitalFollow::Reflect(FieldVisitor& visitor) {
    visitor.Field("HorizontalAxis", HorizontalAxis);
    visitor.Field("VerticalAxis", VerticalAxis);
    visitor.Field("Radius", Radius);
}

} // namespace Engine

ENGINE_REGISTER(Engine::OrbitalFollow)
