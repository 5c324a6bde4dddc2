/*
 * Converts rolled distance into a turn about the local x axis.
 */
#include "population/Wheel.h"

#include "platform/scene/Transform.h"

namespace Tarvik {

void Wheel::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("m_Inverse", m_Inverse);
    visitor.Field("m_Radius", m_Radius);
}

void Wheel::FixedUpdate() {
    Move(1);
}

void Wheel::Move(float delta) {
    // With the default radius, a delta of 1 gives 1 / 0.45 * 57.29578, about 127.3 degrees.
    const float degrees = delta / m_Radius * 57.29578f;
    transform()->Rotate({m_Inverse ? -degrees : degrees, 0.0f, 0.0f});
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Wheel)
