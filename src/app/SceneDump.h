#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Engine {
class Scene;
}

/// The live scene written as JSON when a run ends, for checks from outside the program.
///
/// `{"objects": [...]}`: the scene's objects in scene order (pre-order from the roots), then the loaded templates,
/// each as JsonSerializer::DumpObjects writes it, plus "template" (the slash path of the template the object
/// pool copied it from, or null), "pooled" (parked in the pool now) and "isTemplate" (a loaded template, never
/// part of the game). Inactive objects are included.
namespace SceneDump {

/// The dump of scene and the loaded templates.
nlohmann::json Dump(Engine::Scene& scene);
/// Writes the dump to file; the error text when it cannot be written.
std::optional<std::string> Write(Engine::Scene& scene, const std::string& file);

} // namespace SceneDump
