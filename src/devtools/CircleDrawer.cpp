/*
 * Draws a circle in the scene view as a closed chain of straight lines around the object's
 * position, at the object's own height.
 */
#include "devtools/CircleDrawer.h"

#include "platform/render/Gizmos.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Tarvik {

void CircleDrawer::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("radius", radius);
    visitor.Field("circleColor", circleColor);
    visitor.Field("Enabled", Enabled);
}

void CircleDrawer::OnDrawGizmos() {
    if (!Enabled) return;
    Engine::Gizmos::SetColor(circleColor);
    // 64 chords make each step 5.625 degrees.
    DrawCircle(transform()->Position(), radius, 64);
}

void CircleDrawer::DrawCircle(Engine::Vector3 center, float circleRadius, int segments) {
    const float step = 6.2831855f / static_cast<float>(segments);
    Engine::Vector3 previous = center + Engine::Vector3(circleRadius, 0.0f, 0.0f);
    float angle = 0.0f;
    // The bound is inclusive because the first point is set before the loop: the last chord leads
    // back to it, up to rounding, and closes the circle.
    for (int i = 1; i <= segments; ++i) {
        angle += step;
        const Engine::Vector3 next =
            center + Engine::Vector3(std::cos(angle) * circleRadius, 0.0f, std::sin(angle) * circleRadius);
        Engine::Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CircleDrawer)
