#include "platform/render/Gizmos.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Engine {

namespace {
GizmoRecording* innermost = nullptr;
// The colour used when nothing records, so GetColor still answers what SetColor set.
Color looseColor = Color::White();
} // namespace

GizmoRecording::GizmoRecording() : _outer(innermost) {
    innermost = this;
}

GizmoRecording::~GizmoRecording() {
    innermost = _outer;
}

void Gizmos::SetColor(Color color) {
    if (innermost)
        innermost->_color = color;
    else
        looseColor = color;
}

Color Gizmos::GetColor() {
    return innermost ? innermost->_color : looseColor;
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
    if (innermost) innermost->_commands.push_back({GizmoShape::Sphere, innermost->_color, center, center, radius});
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    if (innermost) innermost->_commands.push_back({GizmoShape::Line, innermost->_color, from, to, 0});
}

void Debug::DrawLine(Vector3 from, Vector3 to, Color color) {
    if (innermost) innermost->_commands.push_back({GizmoShape::DebugLine, color, from, to, 0});
}

std::vector<GizmoCommand> Gizmos::DrawScene(const Scene& scene) {
    GizmoRecording recording;
    scene.WalkObjects(false, [](GameObject* object) {
        for (const auto& component : object->Components()) {
            // Each component starts from white, so one that sets no colour does not inherit another's.
            SetColor(Color::White());
            component->OnDrawGizmos();
        }
        return true;
    });
    return recording.Commands();
}

} // namespace Engine
