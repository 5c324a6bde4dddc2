#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "population/WaypointType.h"

#include <optional>
#include <string>
#include <vector>

class Waypoint;
class WaypointSystem;

namespace Engine {
class SplineController;
}

namespace Tarvik {

class BendraPath;
class PathIE;

/// Hands out the spline paths that moving units follow and the waypoint positions at which units are placed and
/// to which they travel, on the current island's networks. Main thread only.
class PathManager : public MonoSingleton<PathManager> {
    ENGINE_COMPONENT(PathManager, "Tarvik.PathManager")
public:
    /// The template of which every unit path is a pooled copy; it must stand at local position 0, unrotated and
    /// unscaled, since copies take its local placement.
    Engine::Ref<BendraPath> OriginalBendraPath;

    /// The position of a waypoint of that network, drawn uniformly; nothing, with one error line naming the island
    /// and the type, when the network has no waypoint.
    std::optional<Engine::Vector3> GetAnyPosFromWaypointSystem(WaypointType waypointType);
    /// A waypoint position of that network at least 20 from refPos, drawn uniformly among those; the farthest, with
    /// a warning, when none is that far; refPos itself when the network has no waypoint.
    Engine::Vector3 GetFarPosFromWaypointSystem(WaypointType waypointType, Engine::Vector3 refPos);
    /// A new pooled path bound to the controller, active; one per call, returned to the pool with every other pooled
    /// object on "MapDestroyed". nullptr when the template is missing.
    BendraPath* GetBendraPath(Engine::SplineController& splineController);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

private:
    /// The live waypoints of the current island's network of that type (none when the island or slot is missing).
    std::vector<Waypoint*> LiveWaypoints(WaypointType waypointType) const;
    /// The current island's networks, or nullptr.
    PathIE* CurrentPaths() const;
    std::string IslandName() const;
};

} // namespace Tarvik
