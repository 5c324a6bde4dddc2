#pragma once
#include "platform/render/Gizmos.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

/// The scene-view debug mode of a headless run: the editor moments a running game never calls. Validation runs
/// once on every component after the load; the scene-view drawing runs after every frame, and the last frame's
/// lines are written out. Main thread only.
class SceneView {
public:
    explicit SceneView(Engine::Scene& scene) : _scene(scene) {}

    /// OnValidate once on every component of every object, inactive ones included, in scene order.
    void Validate();
    /// OnDrawGizmos of the active objects' components; keeps what they drew.
    void DrawFrame();
    /// The last frame's lines, one JSON object per line: {"kind": "gizmo" | "debug", "from", "to", "color"}
    /// (spheres: kind "sphere" with "center" and "radius"). The error text on failure.
    std::optional<std::string> Write(const std::filesystem::path& file) const;

private:
    Engine::Scene& _scene;
    std::vector<Engine::GizmoCommand> _last;
};
