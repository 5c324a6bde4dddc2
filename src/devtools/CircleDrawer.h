#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tarvik {

/// Draws a horizontal circle around its object in the scene view. Main thread only.
class CircleDrawer : public Engine::Component {
    ENGINE_COMPONENT(CircleDrawer, "Tarvik.CircleDrawer")
public:
    /// World units.
    float radius = 2.5f;
    Engine::Color circleColor{160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f};
    /// Draw or not; not the component's own enabled flag.
    bool Enabled = true;

    void OnDrawGizmos() override;
    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    // segments chords from the +x side turning toward +z; the angle is accumulated, and below 1 draws nothing.
    static void DrawCircle(Engine::Vector3 center, float circleRadius, int segments);
};

} // namespace Tarvik
