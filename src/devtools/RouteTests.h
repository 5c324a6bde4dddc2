#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace Engine {
class ControlPoint;
class Spline;
} // namespace Engine
class Waypoint;
class WaypointSystem;

// Test components of the makers for the two route finders; they act where a development scene holds them.

namespace Tarvik {

/// Shows the shortest route over a waypoint network from its own position to finish, in the scene view.
class WaypointTest : public InstanceBehaviour {
    ENGINE_COMPONENT(WaypointTest, "Tarvik.WaypointTest")
public:
    Engine::Ref<Engine::Transform> finish;
    Engine::Ref<WaypointSystem> spline;
    /// The route in order; empty when there is none or a reference is unset.
    std::vector<Engine::Ref<Waypoint>> Waypoints;
    /// Not read.
    Engine::Ref<Engine::Spline> BendraSpline;

    /// Refills Waypoints with the shortest route.
    void Do();
    /// Do, then red lines between consecutive waypoints.
    void OnDrawGizmos() override;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
    void Operations(Engine::OperationTable& table) override;
};

/// Finds the route over spline control points from its own position to target.
class PathFindingTest : public InstanceBehaviour {
    ENGINE_COMPONENT(PathFindingTest, "Tarvik.PathFindingTest")
public:
    /// The splines searched; destroyed or unset ones are skipped.
    std::vector<Engine::Ref<Engine::Spline>> Splines;
    /// The route's control points; empty (absent) when there is none.
    std::vector<Engine::Ref<Engine::ControlPoint>> result;
    Engine::Ref<Engine::Transform> target;

    /// Replaces result with the route; with no route the finder warns "Yol bulunamadı.".
    void Do();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
    void Operations(Engine::OperationTable& table) override;
};

} // namespace Tarvik
