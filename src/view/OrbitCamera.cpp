/*
 * Orbits a focus object with separate yaw and pitch rotations. Awake takes both from the object's
 * starting rotation, Move turns them and limits them at once, and Update combines them and eases
 * the object toward the result. The limits are applied only in Move, so a focus object that turns
 * by itself does not pull the camera back until the next Move.
 */
#include "view/OrbitCamera.h"

#include "platform/base/Time.h"
#include "platform/math/Math.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

using Engine::Quaternion;

namespace {
// Pulls one single-axis rotation back to within limit degrees of its reference. A negative limit counts as 0,
// and the fraction is only formed for an offset above 0, so it is never 0/0.
Quaternion Constrain(Quaternion current, Quaternion reference, float offset, float limit) {
    limit = std::max(limit, 0.0f);
    // Slerp by the excess share leaves exactly the limit: an offset of 60 with limit 45 gives
    // 15/60 = 0.25, which takes off 15 degrees.
    if (offset > 0 && offset - limit > 0) return Quaternion::Slerp(current, reference, (offset - limit) / offset);
    return current;
}
} // namespace

float OrbitCamera::Yaw() const {
    return _yaw.EulerAngles().y;
}

float OrbitCamera::Pitch() const {
    return _pitch.EulerAngles().x;
}

void OrbitCamera::Awake() {
    const Engine::Vector3 euler = transform()->EulerAngles();
    // Roll is dropped here; only pitch and yaw are carried on.
    _pitch = Quaternion::Euler(euler.x, 0, 0);
    _yaw = Quaternion::Euler(0, euler.y, 0);
    _targetRotation = _yaw * _pitch;
}

void OrbitCamera::Move(float yawDelta, float pitchDelta) {
    // ApplyConstraints dereferences _target unchecked, so it must be present here. A NaN delta
    // would stay in the stored rotations through every later product.
    if (!_target || !Engine::Mathf::IsValidFloat(yawDelta) || !Engine::Mathf::IsValidFloat(pitchDelta)) return;
    _yaw = _yaw * Quaternion::Euler(0, yawDelta, 0);
    _pitch = _pitch * Quaternion::Euler(pitchDelta, 0, 0);
    ApplyConstraints();
}

float OrbitCamera::OffsetAngle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from taking acos out of its domain.
    const float d = std::min(1.0f, std::fabs(Quaternion::Dot(a, b)));
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Engine::Mathf::Rad2Deg;
}

void OrbitCamera::ApplyConstraints() {
    const Engine::Vector3 focus = _target->transform()->EulerAngles();
    const Quaternion referenceYaw = Quaternion::Euler(0, focus.y, 0);
    const Quaternion referencePitch = Quaternion::Euler(focus.x, 0, 0);
    // Both offsets are measured before either is corrected.
    const float yawOffset = OffsetAngle(referenceYaw, _yaw);
    const float pitchOffset = OffsetAngle(referencePitch, _pitch);
    _yaw = Constrain(_yaw, referenceYaw, yawOffset, _target->YawLimit());
    _pitch = Constrain(_pitch, referencePitch, pitchOffset, _target->PitchLimit());
}

void OrbitCamera::Update() {
    FocusPoint* focus = _target.Get();
    if (!focus) return;
    // Pitch acts first and yaw then turns the result about the vertical axis, which keeps the view
    // free of roll.
    _targetRotation = _yaw * _pitch;
    const float t = Engine::Mathf::Clamp01(Engine::Time::SmoothDeltaTime() * _damping);
    Engine::Transform* own = transform();
    const Quaternion rotation = Quaternion::Nlerp(own->Rotation(), _targetRotation, t);
    // The position is built from the eased rotation, not the wanted one, so the object stays at
    // _distance and faces the focus throughout a turn. Movement of the focus itself is followed
    // without easing.
    own->SetPositionAndRotation(focus->transform()->Position() + rotation * Engine::Vector3(0, 0, -_distance),
                                rotation);
}

void OrbitCamera::Reflect(Engine::FieldVisitor& visitor) {
    visitor.Field("_target", _target);
    visitor.Field("_distance", _distance);
    visitor.Field("_damping", _damping);
}

void OrbitCamera::Operations(Engine::OperationTable& table) {
    table.Add("Move", &OrbitCamera::Move);
}

ENGINE_REGISTER(OrbitCamera)
