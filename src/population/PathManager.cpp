/*
 * Answers where units start, where they go and which spline path they follow. Position queries
 * look up the current island on every call, take the network of the requested type and draw from
 * its live waypoints, so results follow a change of island. The two queries treat an empty network
 * differently: one returns nothing, the other the caller's own position. Paths are pooled copies
 * of one template, each bound to the caller's controller.
 */
#include "population/PathManager.h"

#include "core/GenericTools.h"
#include "core/PoolTracker.h"
#include "core/VectorTools.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "population/BendraPath.h"
#include "population/PathIE.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

namespace Tarvik {

namespace {
// Units travel to waypoints at least this far from where they start.
constexpr float FarDistance = 20.0f;
} // namespace

PathIE* PathManager::CurrentPaths() const {
    const Map* island = Tarvik::MapManager::Instance()->CurrentMap.Get();
    return island ? island->PathIE.Get() : nullptr;
}

std::string PathManager::IslandName() const {
    const PathIE* paths = CurrentPaths();
    return paths ? paths->transform()->Root()->gameObject()->Name() : std::string("no island");
}

// Dropping dead handles here lets callers use the pointers without a check and keeps the random
// draw even among the waypoints that remain. An empty result covers a missing island, a missing
// slot and an empty network alike.
std::vector<Waypoint*> PathManager::LiveWaypoints(WaypointType waypointType) const {
    std::vector<Waypoint*> live;
    const PathIE* paths = CurrentPaths();
    const WaypointSystem* network = paths ? (*paths)[waypointType] : nullptr;
    if (!network) return live;
    for (const auto& waypoint : network->waypoints)
        if (Waypoint* alive = waypoint.Get()) live.push_back(alive);
    return live;
}

std::optional<Engine::Vector3> PathManager::GetAnyPosFromWaypointSystem(WaypointType waypointType) {
    const std::vector<Waypoint*> waypoints = LiveWaypoints(waypointType);
    if (waypoints.empty()) {
        Engine::Log::Error("The " + ToString(waypointType) + " network of " + IslandName() +
                           " has no waypoint; no unit is placed on it");
        return std::nullopt;
    }
    return GenericTools::RandomElement(waypoints)->Position();
}

Engine::Vector3 PathManager::GetFarPosFromWaypointSystem(WaypointType waypointType, Engine::Vector3 refPos) {
    const std::vector<Waypoint*> waypoints = LiveWaypoints(waypointType);
    // The unit is sent to where it already stands, without a log line.
    if (waypoints.empty()) return refPos;
    std::vector<Engine::Vector3> far;
    Engine::Vector3 farthest = waypoints.front()->Position();
    // Below any real distance, so the first waypoint measured replaces it, even one exactly at
    // refPos.
    float farthestDistance = -1;
    for (const Waypoint* waypoint : waypoints) {
        const Engine::Vector3 position = waypoint->Position();
        if (!VectorTools::Near(position, refPos, FarDistance)) far.push_back(position);
        const float distance = Engine::Vector3::Distance(position, refPos);
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = position;
        }
    }
    // With waypoints at distances 5, 25 and 40, one of the last two is drawn. With 5 and 12 the
    // list is empty, and the one at 12 is returned with a warning.
    if (!far.empty()) return GenericTools::RandomElement(far);
    Engine::Log::Warning("No waypoint of the " + ToString(waypointType) + " network of " + IslandName() +
                         " lies 20 or more from the start; the farthest one is used");
    return farthest;
}

BendraPath* PathManager::GetBendraPath(Engine::SplineController& splineController) {
    const BendraPath* original = OriginalBendraPath.Get();
    if (!original) {
        Engine::Log::Error("Tarvik.PathManager: OriginalBendraPath is not set; the unit gets no path");
        return nullptr;
    }
    BendraPath* path = Tarvik::PoolTracker::Instance()->Instantiate(original);
    if (!path) return nullptr;
    // The controller is bound before the path is activated, so whatever runs on activation already
    // finds it.
    path->SetController(splineController);
    path->gameObject()->SetActive(true);
    return path;
}

void PathManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("OriginalBendraPath", OriginalBendraPath);
}

void PathManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!OriginalBendraPath) fieldNames.emplace_back("OriginalBendraPath");
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PathManager)
