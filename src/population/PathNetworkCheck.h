#pragma once
#include "platform/math/Vector3.h"
#include "platform/serializer/JsonSerializer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Tarvik {

class PathIE;

/// What the check of an island template's path networks found.
struct PathCheckResult {
    /// The first fault that refuses the template (file, object path, component, field), if any.
    std::optional<Engine::LoadError> Error;
    /// Faults the game copes with: one-way links, no far waypoint, networks that do not reach everywhere.
    std::vector<std::string> Warnings;
    bool Ok() const { return !Error.has_value(); }
};

/// Checks the path networks of a loaded island template before the game uses them. Main thread only.
namespace PathNetworkCheck {

/// Refuses a template without PathIE, with other than five networks or a network whose type is not its index, an
/// empty waypoint entry, a waypoint that is not a direct child of its network, a connection out of its network, or
/// a position that is not finite. Warns of one-way links, of networks (with waypoints) that are not strongly
/// connected, and of waypoints and entrances with no walking waypoint 20 or more away. file names the template.
PathCheckResult Check(const Engine::GameObject& root, std::string_view file,
                      const std::vector<Engine::Vector3>& entrances = {});

/// The same checks starting from the networks themselves; the error's File is left empty.
PathCheckResult Check(const PathIE& paths, const std::vector<Engine::Vector3>& entrances = {});

/// "Map0/Paths/Walking/W3": the object's names from its root down.
std::string ObjectPath(const Engine::GameObject& object);

} // namespace PathNetworkCheck
} // namespace Tarvik
