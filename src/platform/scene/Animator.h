#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The transform motions an animator state can play on its object's local pose.
enum class MotionKind {
    None,  ///< stands still
    Bob,   ///< moves back and forth along Axis by Amplitude units, one cycle per Period seconds
    Sway,  ///< rocks about Axis by Amplitude degrees either way, one cycle per Period seconds
    Turn,  ///< turns about Axis at Amplitude degrees per second
    Lower, ///< moves Amplitude units along -Axis over Period seconds, eased, then stays (sitting down)
};
ENGINE_ENUM_NAMES(MotionKind, {{MotionKind::None, "None"},
                               {MotionKind::Bob, "Bob"},
                               {MotionKind::Sway, "Sway"},
                               {MotionKind::Turn, "Turn"},
                               {MotionKind::Lower, "Lower"}})

/// One state: played while the animator's parameter equals Value.
struct AnimatorState {
    std::string Name;
    int Value = 0;
    MotionKind Motion = MotionKind::None;
    /// In the object's local space (the parent's axes); need not be unit length.
    Vector3 Axis{0, 1, 0};
    float Amplitude = 0;
    float Period = 1;

    void Reflect(FieldVisitor& visitor);
};

/// Plays small transform motions on its object, one state at a time, the state chosen by the value of an integer
/// parameter ("Index" by default). The motion is added on top of whatever else moves the object, and taken off
/// again when the state changes or the animator is disabled. Parameters can be set at any time, also while the
/// object is inactive: the state follows at the next update.
class Animator final : public Component {
    ENGINE_COMPONENT(Animator, "Engine.Animator")
public:
    Animator() = default;

    /// The integer parameter that picks the state.
    std::string StateParameter = "Index";
    std::vector<AnimatorState> States;
    /// The state played when no state's Value matches; -1 for none (stand still).
    int DefaultState = 0;

    void SetInteger(std::string_view name, int value);
    /// The parameter's value; 0 for a parameter never set.
    int GetInteger(std::string_view name) const;
    /// Forgets every parameter set so far, so the default state plays again from the next update; a pooled copy
    /// calls it to start from its template's state instead of its last use.
    void ClearParameters();
    /// Playback speed: 1 is normal, 0 holds the motion where it is.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// The state playing now, or nullptr.
    const AnimatorState* CurrentState() const;
    /// Seconds of the current state played so far, speed included.
    float StateTime() const { return _stateTime; }

    /// Advances by deltaSeconds of game time (times the speed) and poses the object; Update calls it.
    void Advance(float deltaSeconds);

    void Reflect(FieldVisitor& visitor) override;
    /// The integer parameters set so far, by name.
    void ReflectState(FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    int ChooseState() const;
    void ApplyMotion(Vector3 offset, Quaternion turn);

    std::map<std::string, int, std::less<>> _parameters;
    float _speed = 1;
    int _current = -2; ///< -2: not chosen yet
    float _stateTime = 0;
    Vector3 _appliedOffset;
    Quaternion _appliedTurn;
};

} // namespace Engine
