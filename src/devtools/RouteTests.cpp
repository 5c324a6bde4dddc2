/*
 * Runs two route finders from the component's own position to a target transform and keeps the
 * result in a reflected list. WaypointTest passes one waypoint system to WaypointTools and draws
 * the route it gets, while PathFindingTest passes a set of splines to BendraPathFinder and only
 * stores the control points. Both empty their list before checking references, so an old route
 * never outlives a failed run.
 */
#include "devtools/RouteTests.h"

#include "platform/render/Gizmos.h"
#include "platform/scene/Reflection.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/ui/OperationTable.h"
#include "population/BendraPathFinder.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"
#include "population/WaypointTools.h"

namespace Tarvik {

void WaypointTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("finish", finish);
    visitor.Field("spline", spline);
    visitor.Field("Waypoints", Waypoints);
    visitor.Field("BendraSpline", BendraSpline);
}

void WaypointTest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    // Only the inputs that Do cannot work without are reported; Waypoints is its output.
    if (!finish) fieldNames.push_back("finish");
    if (!spline) fieldNames.push_back("spline");
}

void WaypointTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &WaypointTest::Do);
}

void WaypointTest::Do() {
    Waypoints.clear();
    if (!finish || !spline) return;
    for (Waypoint* waypoint : WaypointTools::GetShortestPath(*spline, transform()->Position(), finish->Position()))
        Waypoints.emplace_back(waypoint);
}

void WaypointTest::OnDrawGizmos() {
    // The route is searched again on every draw, so the lines follow moved transforms and the
    // stored Waypoints are replaced each time.
    Do();
    Engine::Gizmos::SetColor(Engine::Color(1, 0, 0, 1));
    // Starting at 1 pairs each waypoint with the one before it: three waypoints give two lines,
    // none or one gives no line.
    for (std::size_t i = 1; i < Waypoints.size(); ++i)
        if (Waypoints[i - 1] && Waypoints[i])
            Engine::Gizmos::DrawLine(Waypoints[i - 1]->transform()->Position(), Waypoints[i]->transform()->Position());
}

void PathFindingTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Splines", Splines);
    visitor.Field("result", result);
    visitor.Field("target", target);
}

void PathFindingTest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!target) fieldNames.push_back("target");
    if (Splines.empty()) fieldNames.push_back("Splines");
}

void PathFindingTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &PathFindingTest::Do);
}

void PathFindingTest::Do() {
    result.clear();
    if (!target) return;
    // The finder takes plain pointers, so the references are resolved afresh on each run and are
    // not kept between runs.
    std::vector<Engine::Spline*> splines;
    for (const auto& entry : Splines)
        if (Engine::Spline* live = entry.Get()) splines.push_back(live);
    for (Engine::ControlPoint* point : BendraPathFinder::GetPath(transform()->Position(), target->Position(), splines))
        result.emplace_back(point);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::WaypointTest)
ENGINE_REGISTER(Tarvik::PathFindingTest)
