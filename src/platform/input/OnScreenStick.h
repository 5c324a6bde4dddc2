#pragma once
#include "platform/input/InputFrame.h"

#include <optional>

namespace Engine {

/// A thumb stick drawn on a touch screen: a finger that goes down inside its circle steers it until lifted.
/// Placement is in screen pixels (origin bottom left); off until Place is called.
class OnScreenStick {
public:
    /// Puts the stick's circle on screen; a radius of 0 or less turns the stick off.
    void Place(Vector2 center, float radius);
    void TurnOff() { Place({}, 0); }
    bool IsOn() const { return _radius > 0; }
    Vector2 Center() const { return _center; }
    float Radius() const { return _radius; }
    /// Deflections shorter than this fraction of the radius read as exactly zero.
    void SetDeadZone(float fraction) { _deadZone = Mathf::Clamp01(fraction); }

    /// Follows this frame's touches.
    void Update(const InputFrame& frame);
    /// The deflection inside the unit circle, y up; exactly zero when no finger steers it.
    Vector2 Value() const { return _value; }
    /// The finger steering the stick, if any.
    std::optional<int> Finger() const { return _finger; }

private:
    Vector2 _center;
    float _radius = 0;
    float _deadZone = 0.1f;
    std::optional<int> _finger;
    Vector2 _value;
};

} // namespace Engine
