#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

/// Base of the ambient motion components; nothing of its own.
class ExtraComponent : public Engine::Component {};

/// Turns its object by Direction (Euler degrees, local axes) every fixed step while its own run flag is set;
/// the flag is set before the first frame.
class Rotation : public ExtraComponent {
    ENGINE_COMPONENT(Rotation, "Rotation")
public:
    Engine::Vector3 Direction{0, 0, -0.2f};

    void Stop() { enabled = false; }
    void Restart() { enabled = true; }
    void Reflect(Engine::FieldVisitor& visitor) override { visitor.Field("Direction", Direction); }

protected:
    void Start() override { enabled = true; }
    void FixedUpdate() override;

private:
    bool enabled = false;
};

/// Base of the motions that animate one value from its start to Range and back, endlessly, in game time.
class RangeMotion : public ExtraComponent {
public:
    Engine::Vector3 Range{};
    /// Seconds of one way.
    float Duration = 0;
    void Reflect(Engine::FieldVisitor& visitor) override {
        visitor.Field("Range", Range);
        visitor.Field("Duration", Duration);
    }
};

/// Pulses the local scale from its start value to start + Range and back, endlessly, cubic-out.
class Scaling : public RangeMotion {
    ENGINE_COMPONENT(Scaling, "Scaling")
public:
    Scaling() {
        Range = {0.2f, 0.2f, 0.2f};
        Duration = 1;
    }

protected:
    void Start() override;
};

/// Moves the local position from its start value to Range (an absolute local position) and back, endlessly,
/// sine-in-out.
class Spring : public RangeMotion {
    ENGINE_COMPONENT(Spring, "Spring")
protected:
    void Start() override;
};

/// Turns the local rotation from its start value to the Euler angles Range the short way and back, endlessly,
/// sine-in-out.
class Swing : public RangeMotion {
    ENGINE_COMPONENT(Swing, "Swing")
protected:
    void Start() override;
};

/// A spare component without behaviour.
class Activation : public Engine::Component {
    ENGINE_COMPONENT(Activation, "Activation")
};
