#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

/// Marks the object an orbit camera turns around, and carries how far the camera may turn from its yaw and pitch.
class FocusPoint : public Engine::Component {
    ENGINE_COMPONENT(FocusPoint, "FocusPoint")
public:
    /// Largest yaw, in degrees, between the camera and this object's own yaw.
    float YawLimit() const { return _yawLimit; }
    /// Largest pitch, in degrees, between the camera and this object's own pitch.
    float PitchLimit() const { return _pitchLimit; }

    void Reflect(Engine::FieldVisitor& visitor) override {
        visitor.Field("_yawLimit", _yawLimit);
        visitor.Field("_pitchLimit", _pitchLimit);
    }

private:
    float _yawLimit = 45;
    float _pitchLimit = 45;
};
