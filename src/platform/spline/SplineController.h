#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

#include <cstddef>
#include <functional>

namespace Engine {

class ConnectedPointSelector;
class Spline;

/// What a controller does at an end of its spline: stay there, wrap round to the other end, or turn back.
enum class SplineEndMode { Stop, Loop, PingPong };
ENGINE_ENUM_NAMES(SplineEndMode,
                  {{SplineEndMode::Stop, "Stop"}, {SplineEndMode::Loop, "Loop"}, {SplineEndMode::PingPong, "PingPong"}})

/// Moves its object along a spline at Speed units of arc length per second of game time, each frame in its
/// Update (a disabled controller does not move). The object's world position is the spline's world point at
/// the travelled distance; with OrientToPath it also faces the direction of travel, keeping world up.
class SplineController : public Component {
    ENGINE_COMPONENT(SplineController, "Engine.SplineController")
public:
    /// Units of arc length per second; negative runs backward. May change at any time.
    float Speed = 1.0f;
    SplineEndMode EndMode = SplineEndMode::Stop;
    /// Where SetSpline puts the controller, as a relative position 0..1.
    float StartPercent = 0.0f;
    bool OrientToPath = true;
    /// Chooses where to go on at connections; without one the controller stays on its spline.
    Ref<ConnectedPointSelector> Selector;
    /// Runs when an end is reached: once per arrival for Stop, at every wrap for Loop, at every turn for PingPong.
    std::function<void(SplineController&)> OnEndReached;

    Spline* GetSpline() const { return _spline.Get(); }
    /// Follows spline from StartPercent, moving forward; nullptr stops following.
    void SetSpline(Spline* spline);
    /// Arc length travelled from the spline's start.
    float Distance() const { return _distance; }
    /// The travelled share of the spline, 0..1.
    float Percent() const;
    /// Jumps to a relative position and places the object there.
    void SetPercent(float percent);
    /// +1 while moving toward the end, -1 after a ping-pong turn.
    int Direction() const { return _direction; }

    /// Spline, Speed, EndMode, StartPercent, OrientToPath and Selector; a loaded spline starts at StartPercent.
    void Reflect(FieldVisitor& visitor) override;
    /// Speed, Distance, EndMode and SplinePath (the spline's object path, empty without one).
    void ReflectState(FieldVisitor& visitor) override;

    /// Moves by seconds of travel and places the object; Update calls it with Time::DeltaTime().
    void Advance(float seconds);
    /// Puts the object at the current distance without moving on.
    void Place();

protected:
    void Start() override;
    void Update() override;

private:
    bool CrossConnection(Spline& spline, float from, float to);

    Ref<Spline> _spline;
    float _distance = 0;
    int _direction = 1;
    bool _atEnd = false;
    // Where the last sample was found in the spline's arc-length table; the next one is almost always there too.
    size_t _sampleHint = 0;
};

} // namespace Engine
