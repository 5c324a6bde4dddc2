#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Engine {

class Scene;

/// What one scene-view drawing call asked for.
enum class GizmoShape { Sphere, Line, DebugLine };

/// One recorded scene-view drawing call, in world space.
struct GizmoCommand {
    GizmoShape Shape = GizmoShape::Line;
    Engine::Color Color;
    /// The sphere's centre, or the line's start.
    Vector3 From;
    /// The line's end; unused for a sphere.
    Vector3 To;
    /// The sphere's radius; 0 for a line.
    float Radius = 0;
    bool operator==(const GizmoCommand&) const = default;
};

/// Scene-view drawing for the editor moment OnDrawGizmos. Calls are recorded into the innermost live
/// GizmoRecording and dropped when there is none, so tools and tests can read what a component draws.
/// Main thread only.
namespace Gizmos {
/// The colour of the following calls; white at the start of each recording.
void SetColor(Color color);
Color GetColor();
/// A solid sphere.
void DrawSphere(Vector3 center, float radius);
/// A line between two world points.
void DrawLine(Vector3 from, Vector3 to);
/// Runs OnDrawGizmos of every component of every active object, in scene order, and returns what they drew.
std::vector<GizmoCommand> DrawScene(const Scene& scene);
} // namespace Gizmos

/// The engine's debug lines, recorded like the scene-view drawing (shape DebugLine) and drawn over the frame.
namespace Debug {
/// A line between two world points in color (white by default), independent of Gizmos::SetColor.
void DrawLine(Vector3 from, Vector3 to, Color color = Color::White());
} // namespace Debug

/// Collects the drawing calls made while it lives; recordings nest, the innermost one receives the calls.
class GizmoRecording {
public:
    GizmoRecording();
    ~GizmoRecording();
    GizmoRecording(const GizmoRecording&) = delete;
    GizmoRecording& operator=(const GizmoRecording&) = delete;

    /// The calls so far, in call order.
    const std::vector<GizmoCommand>& Commands() const { return _commands; }

private:
    friend void Gizmos::DrawSphere(Vector3, float);
    friend void Gizmos::DrawLine(Vector3, Vector3);
    friend void Debug::DrawLine(Vector3, Vector3, Color);
    friend void Gizmos::SetColor(Color);
    friend Color Gizmos::GetColor();
    std::vector<GizmoCommand> _commands;
    Color _color = Color::White();
    GizmoRecording* _outer = nullptr;
};

} // namespace Engine
