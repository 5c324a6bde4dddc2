/*
 * Validates a scene's components, and records what the scene's gizmos draw so that it can be
 * written as JSON lines. Each DrawFrame replaces the recorded commands, so Write gives the latest
 * frame only, and an empty file if none was drawn.
 */
#include "app/SceneView.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <fstream>

void SceneView::Validate() {
    std::vector<Engine::Component*> components;
    _scene.WalkObjects(true, [&](Engine::GameObject* object) {
        for (const auto& component : object->Components())
            components.push_back(component.get());
        return true;
    });
    // Collected first: a validation may move objects, which must not disturb the walk.
    for (Engine::Component* component : components)
        if (component->IsAlive()) component->OnValidate();
}

void SceneView::DrawFrame() {
    _last = Engine::Gizmos::DrawScene(_scene);
}

std::optional<std::string> SceneView::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + file.generic_string() + " for writing";
    auto vector = [](Engine::Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    for (const Engine::GizmoCommand& command : _last) {
        nlohmann::json line;
        // Four plain numbers in braces become a JSON array; only a list of pairs that each start
        // with a string becomes an object.
        const nlohmann::json color = {command.Color.r, command.Color.g, command.Color.b, command.Color.a};
        if (command.Shape == Engine::GizmoShape::Sphere) {
            line = {{"kind", "sphere"}, {"center", vector(command.From)}, {"radius", command.Radius}, {"color", color}};
        } else {
            line = {{"kind", command.Shape == Engine::GizmoShape::DebugLine ? "debug" : "gizmo"},
                    {"from", vector(command.From)},
                    {"to", vector(command.To)},
                    {"color", color}};
        }
        out << line.dump() << "\n";
    }
    // Buffered output may reach the disk only at the close, so a full disk can first show in the
    // test after it.
    out.close();
    if (!out) return "cannot write " + file.generic_string();
    return std::nullopt;
}
