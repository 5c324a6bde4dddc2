/*
 * Picks one state by an integer parameter and poses the object with its motion. Each update
 * chooses the state, restarts or advances its clock, then turns the clock into an offset and a
 * turn measured from rest. ApplyMotion swaps the pose it added last for the new one, so a motion
 * is ended by passing it a zero offset and the identity turn.
 */
#include "platform/scene/Animator.h"

#include "platform/base/Time.h"
#include "platform/math/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Engine {

void AnimatorState::Reflect(FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Value", Value);
    visitor.Field("Motion", Motion);
    visitor.Field("Axis", Axis);
    visitor.Field("Amplitude", Amplitude);
    visitor.Field("Period", Period);
}

void Animator::SetInteger(std::string_view name, int value) {
    auto found = _parameters.find(name);
    if (found == _parameters.end())
        _parameters.emplace(std::string(name), value);
    else
        found->second = value;
}

int Animator::GetInteger(std::string_view name) const {
    auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

// While _current is -2 the choice is worked out here but not stored, so the next Advance still
// sees a change and starts the clock at zero.
const AnimatorState* Animator::CurrentState() const {
    const int index = _current == -2 ? ChooseState() : _current;
    return index >= 0 && index < static_cast<int>(States.size()) ? &States[static_cast<size_t>(index)] : nullptr;
}

// The first match wins when states share a Value. Without a match DefaultState serves as an index,
// and one out of range gives -1, no state.
int Animator::ChooseState() const {
    const int value = GetInteger(StateParameter);
    for (size_t i = 0; i < States.size(); ++i)
        if (States[i].Value == value) return static_cast<int>(i);
    return DefaultState >= 0 && DefaultState < static_cast<int>(States.size()) ? DefaultState : -1;
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float deltaSeconds) {
    const int chosen = ChooseState();
    // Compares indices, not parameter values: going from one unmatched value to another keeps the
    // default state and its clock running.
    if (chosen != _current) {
        _current = chosen;
        _stateTime = 0;
    } else {
        _stateTime += deltaSeconds * _speed;
    }
    const AnimatorState* state = CurrentState();
    if (!state) {
        ApplyMotion({}, Quaternion::Identity());
        return;
    }
    // The floor keeps a zero Period from dividing by zero. With Period 2, a clock of 0.5 gives
    // sin(pi/2) = 1, the full Amplitude.
    const float period = state->Period > 1e-6f ? state->Period : 1e-6f;
    const float wave = std::sin(_stateTime / period * 2.0f * 3.14159265f);
    const Vector3 axis = state->Axis.Normalized();
    switch (state->Motion) {
    case MotionKind::None:
        ApplyMotion({}, Quaternion::Identity());
        break;
    case MotionKind::Bob:
        ApplyMotion(axis * (wave * state->Amplitude), Quaternion::Identity());
        break;
    case MotionKind::Sway:
        ApplyMotion({}, Quaternion::AngleAxis(wave * state->Amplitude, axis));
        break;
    case MotionKind::Turn:
        // Wrapped to one turn: 90 degrees per second for 5 seconds is 450, applied as 90.
        ApplyMotion({}, Quaternion::AngleAxis(Mathf::Repeat(_stateTime * state->Amplitude, 360.0f), axis));
        break;
    case MotionKind::Lower:
        ApplyMotion(axis * -Mathf::SmoothStep(0.0f, state->Amplitude, _stateTime / period), Quaternion::Identity());
        break;
    }
}

void Animator::ApplyMotion(Vector3 offset, Quaternion turn) {
    // Only the change since the last pose is applied, so positions and rotations that game code gives the
    // object (a fish's random depth, say) are kept under the motion.
    Transform* t = transform();
    t->SetLocalPosition(t->LocalPosition() - _appliedOffset + offset);
    t->SetLocalRotation((t->LocalRotation() * Quaternion::Inverse(_appliedTurn) * turn).Normalized());
    _appliedOffset = offset;
    _appliedTurn = turn;
}

void Animator::ClearParameters() {
    _parameters.clear();
}

// Takes the motion off the object before forgetting the state. ChooseState never returns -2, so
// the next Advance restarts the clock; the parameters are kept.
void Animator::OnDisable() {
    ApplyMotion({}, Quaternion::Identity());
    _current = -2;
    _stateTime = 0;
}

void Animator::Reflect(FieldVisitor& visitor) {
    visitor.Field("StateParameter", StateParameter);
    visitor.Field("States", States);
    visitor.Field("DefaultState", DefaultState);
    visitor.Field("Speed", _speed);
}

void Animator::ReflectState(FieldVisitor& visitor) {
    visitor.Field("Integers", _parameters);
    visitor.Field("Speed", _speed);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Animator)
