/*
 * Every frame Update hands the frame time to Advance, which turns Speed and _direction into a new
 * arc-length distance and applies the end mode. CrossConnection may then move the controller to
 * another spline, and Place writes the transform. Place works from _distance and _direction, so
 * both must be final before it runs. SetSpline resets the travel state but leaves placing to a
 * later call, while SetPercent keeps the direction and places at once.
 */
#include "platform/spline/SplineController.h"

#include "platform/base/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/spline/ConnectedPointSelector.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineConnection.h"

#include <cmath>

ENGINE_REGISTER(Engine::SplineController)

namespace Engine {

void SplineController::Reflect(FieldVisitor& visitor) {
    visitor.Field("Spline", _spline);
    visitor.Field("Speed", Speed);
    visitor.Field("EndMode", EndMode);
    visitor.Field("StartPercent", StartPercent);
    visitor.Field("OrientToPath", OrientToPath);
    visitor.Field("Selector", Selector);
}

void SplineController::ReflectState(FieldVisitor& visitor) {
    // Built from the spline's own object up to the root, so a spline "Track" under "Level" gives
    // "Level/Track". The visitor gets a local string, so a value written into it does not change
    // _spline.
    std::string path;
    if (Spline* spline = _spline.Get())
        for (Transform* at = spline->transform(); at; at = at->Parent())
            path = at->gameObject()->Name() + (path.empty() ? "" : "/" + path);
    visitor.Field("Speed", Speed);
    visitor.Field("Distance", _distance);
    visitor.Field("EndMode", EndMode);
    visitor.Field("SplinePath", path);
}

void SplineController::Start() {
    // A spline that came with the stored fields starts where SetSpline would start it.
    if (_distance == 0.0f && _direction == 1) SetSpline(GetSpline());
}

void SplineController::SetSpline(Spline* spline) {
    _spline = Ref<Spline>(spline);
    _direction = 1;
    _atEnd = false;
    _distance = spline ? Mathf::Clamp01(StartPercent) * spline->Length() : 0.0f;
}

float SplineController::Percent() const {
    const Spline* spline = GetSpline();
    const float length = spline ? spline->Length() : 0.0f;
    return length > 0 ? Mathf::Clamp01(_distance / length) : 0.0f;
}

void SplineController::SetPercent(float percent) {
    const Spline* spline = GetSpline();
    _distance = spline ? Mathf::Clamp01(percent) * spline->Length() : 0.0f;
    _atEnd = false;
    Place();
}

void SplineController::Update() {
    Advance(Time::DeltaTime());
}

void SplineController::Advance(float seconds) {
    Spline* spline = GetSpline();
    if (!spline) return;
    const float length = spline->Length();
    // The negated test also catches a NaN length. The distance returns to 0 and OnEndReached does
    // not run.
    if (!(length > 0) || !Mathf::IsValidFloat(Speed)) {
        _distance = 0;
        Place();
        return;
    }
    // A spline refilled while this controller was off may be shorter than the distance already travelled.
    const float from = Mathf::Clamp(_distance, 0.0f, length);
    float to = from + Speed * seconds * static_cast<float>(_direction);
    bool ended = false;
    switch (EndMode) {
    case SplineEndMode::Stop: {
        // A step of zero length at the far end still counts as forward, so a controller resting
        // there stays arrived.
        const bool forward = to > from || (to == from && from >= length);
        if (forward ? to >= length : to <= 0.0f) {
            to = forward ? length : 0.0f;
            // _atEnd limits the callback to the step that arrives; a step that leaves the end
            // clears it for the next arrival.
            ended = !_atEnd;
            _atEnd = true;
        } else {
            _atEnd = false;
        }
        break;
    }
    case SplineEndMode::Loop:
        if (to >= length || to < 0.0f) {
            // With length 10, a step to 10.5 continues at 0.5 and a backward step to -0.75
            // continues at 9.25.
            to = Mathf::Repeat(to, length);
            ended = true;
        }
        break;
    case SplineEndMode::PingPong:
        // Only absurd speeds bounce more than once in a step; the guard keeps even those finite.
        for (int bounce = 0; bounce < 8 && (to > length || to < 0.0f); ++bounce) {
            // The overshoot is mirrored at the end it passed: with length 10, 12 becomes 8 and -3
            // becomes 3. Landing exactly on an end does not turn yet; the next step does.
            to = to > length ? 2.0f * length - to : -to;
            _direction = -_direction;
            ended = true;
        }
        to = Mathf::Clamp(to, 0.0f, length);
        break;
    }
    _distance = to;
    // After a wrap or a turn, from and to no longer bound the stretch travelled, so connections
    // are not tested. On a crossing, CrossConnection has already placed the object.
    if (!ended && CrossConnection(*spline, from, to)) return;
    Place();
    // Called last, so a handler may call SetSpline or SetPercent without this step overwriting the
    // result.
    if (ended && OnEndReached) OnEndReached(*this);
}

bool SplineController::CrossConnection(Spline& spline, float from, float to) {
    ConnectedPointSelector* selector = Selector.Get();
    if (!selector || from == to) return false;
    for (int i = 0; i < spline.PointCount(); ++i) {
        ControlPoint* point = spline.GetPoint(i);
        SplineConnection* connection = point ? point->Connection() : nullptr;
        if (!connection) continue;
        const float at = spline.DistanceAtPoint(i);
        // The starting distance is excluded and the final one included: going from 2 to 5 passes a
        // point at 5 but not one at 2. A controller that has just jumped to a connected point
        // therefore does not take that connection again on its next step.
        const bool passed = to > from ? (from < at && at <= to) : (to <= at && at < from);
        if (!passed) continue;
        ControlPoint* next = selector->SelectConnectedControlPoint(this, connection, point);
        Spline* nextSpline = next ? next->GetSpline() : nullptr;
        if (!nextSpline || nextSpline == &spline) return false;
        _spline = Ref<Spline>(nextSpline);
        // The jump lands exactly on the chosen point; travel left over beyond the connection is
        // not carried to the new spline.
        _distance = nextSpline->DistanceAtPoint(next->Index());
        _atEnd = false;
        Place();
        return true;
    }
    return false;
}

void SplineController::Place() {
    const Spline* spline = GetSpline();
    if (!spline) return;
    const SplineSample sample = spline->Sample(_distance, _sampleHint);
    Transform* own = transform();
    own->SetPosition(sample.Position);
    if (!OrientToPath) return;
    // A negative Speed and a turned _direction cancel out, so the object faces the way it really
    // moves. A tangent close to zero gives no heading, and the old rotation stays.
    const Vector3 heading = sample.Tangent * static_cast<float>(_direction * (Speed < 0 ? -1 : 1));
    if (heading.SqrMagnitude() > 1e-12f) own->SetRotation(Quaternion::LookRotation(heading, Vector3::Up()));
}

} // namespace Engine
