/*
 * Turns one finger's position into a stick deflection. Update keeps the finger that took the
 * stick, releases it when it ends, and may give the stick to another in the same frame; it must
 * run every frame to see a finger begin and end.
 */
#include "platform/input/OnScreenStick.h"

namespace Engine {

void OnScreenStick::Place(Vector2 center, float radius) {
    _center = center;
    _radius = radius > 0 ? radius : 0;
    _finger.reset();
    _value = {};
}

void OnScreenStick::Update(const InputFrame& frame) {
    _value = {};
    if (!IsOn()) return;
    const Touch* steering = nullptr;
    for (const Touch& touch : frame.Touches()) {
        if (_finger && touch.FingerId == *_finger) steering = &touch;
    }
    if (_finger && (!steering || steering->Phase == TouchPhase::Ended || steering->Phase == TouchPhase::Canceled)) {
        _finger.reset();
        steering = nullptr;
    }
    if (!_finger) {
        // Only a finger that lands inside the circle takes the stick, so a pan that wanders across it does not.
        for (const Touch& touch : frame.Touches()) {
            if (touch.Phase == TouchPhase::Began && Vector2::Distance(touch.Position, _center) <= _radius) {
                _finger = touch.FingerId;
                steering = &touch;
                break;
            }
        }
    }
    if (!steering) return;
    Vector2 deflection = (steering->Position - _center) / _radius;
    const float length = deflection.Magnitude();
    // With radius 50, a finger 100 pixels to the right gives (2, 0), cut to (1, 0); 4 pixels give
    // 0.08, which a dead zone of 0.1 zeroes.
    if (length > 1) deflection = deflection / length;
    if (length < _deadZone) deflection = {};
    _value = deflection;
}

} // namespace Engine
