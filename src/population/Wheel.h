#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

/// Spins a vehicle's wheel about its local x axis at a fixed rate per fixed step, whatever the vehicle's
/// speed; its object carries the wheel's mesh renderer. Main thread only.
class Wheel : public Engine::Component {
    ENGINE_COMPONENT(Wheel, "Tarvik.Wheel")
public:
    /// Turns the other way.
    bool m_Inverse = false;
    /// Rolling radius in units.
    float m_Radius = 0.45f;

    /// Turns by delta units of rolled distance: delta / m_Radius radians, in degrees.
    void Move(float delta);

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    void FixedUpdate() override;
};

} // namespace Tarvik
