// A unit's path laid the way a wandering unit lays it: its controller off, a pooled path bound to it, the route
// from where it stands, Catmull-Rom, the controller on; then the scene runs.
#include "NetworkFixture.h"

#include "core/PoolTracker.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineController.h"
#include "population/BendraPath.h"
#include "population/PathIE.h"
#include "population/PathManager.h"
#include "population/WaypointTools.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tarvik;
using Engine::Vector3;

namespace {

class UnitPathSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::ClearCapture();
        scene.CreateWithComponent<PoolTracker>("PoolTracker");
        Engine::GameObject* holder = scene.CreateGameObject("PathManager");
        holder->SetActive(false);
        manager = holder->AddComponent<PathManager>();
        Engine::GameObject* original = scene.CreateGameObject("BendraPath", holder->transform());
        original->SetActive(false);
        auto* path = original->AddComponent<BendraPath>();
        path->BendraSpline = original->AddComponent<Engine::Spline>();
        manager->OriginalBendraPath = path;
        holder->SetActive(true);
        paths = island->AddComponent<PathIE>();
        scene.CreateWithComponent<MapManager>("MapManager");
        auto* map = island->AddComponent<Map>();
        map->PathIE = paths;
        MapManager::Instance()->CurrentMap = map;
    }

    // Places a unit at position and sends it towards goal, or towards a far waypoint when goal is not given.
    Engine::SplineController* Place(Vector3 position, std::optional<Vector3> goal = std::nullopt) {
        Engine::GameObject* unit = scene.CreateGameObject("Unit");
        unit->transform()->SetPosition(position);
        auto* controller = unit->AddComponent<Engine::SplineController>();
        controller->Speed = 4;
        controller->SetEnabled(false);
        BendraPath* path = manager->GetBendraPath(*controller);
        const Vector3 finish = goal ? *goal : manager->GetFarPosFromWaypointSystem(WaypointType::Walking, position);
        WaypointTools::SetBendra(*path->BendraSpline, *(*paths)[WaypointType::Walking], position, finish);
        path->BendraSpline->SetType(Engine::SplineType::CatmullRom);
        controller->SetSpline(path->BendraSpline.Get());
        path->SetControllerState(true);
        return controller;
    }

    static std::vector<Vector3> Points(const Engine::SplineController& controller) {
        std::vector<Vector3> points;
        for (const Engine::ControlPoint* point : controller.GetSpline()->Points())
            points.push_back(point->Position());
        return points;
    }

    Engine::Scene scene{"Game"};
    Engine::ScopedCurrentScene current{scene};
    Engine::HeadlessRunner runner{scene, 0.02};
    Engine::GameObject* island = scene.CreateGameObject("Map0");
    PathManager* manager = nullptr;
    PathIE* paths = nullptr;
};

// The customer's case: placed near A, sent to the entrance at C; it walks A, E1, E2, C (20.15), not through F.
TEST_F(UnitPathSceneTest, UnitWalksTheShortestRouteToItsGoal) {
    NetworkFixture net(scene,
                       {{"A", {0, 0, 0}}, {"C", {20, 0, 0}}, {"F", {10, 0, 10}}, {"E1", {7, 0, 1}}, {"E2", {14, 0, 1}}},
                       WaypointType::Walking, island->transform());
    paths->WaypointSystems.emplace_back(net.Network);
    for (auto [a, b] : {std::pair{"A", "F"}, {"F", "C"}, {"A", "E1"}, {"E1", "E2"}, {"E2", "C"}})
        net.TwoWay(a, b);
    EXPECT_EQ(manager->GetFarPosFromWaypointSystem(WaypointType::Walking, {20, 0, 0}), Vector3(0, 0, 0))
        << "only A is 20 or more from the entrance";

    Engine::SplineController* customer = Place({0.5f, 0, -0.5f}, Vector3(20, 0, 0));
    EXPECT_EQ(Points(*customer),
              (std::vector<Vector3>{{0.5f, 0, -0.5f}, {0, 0, 0}, {7, 0, 1}, {14, 0, 1}, {20, 0, 0}}));
    runner.StepSeconds(10);
    ExpectNear(customer->transform()->Position(), {20, 0, 0});
}

// With only A -> B, a unit at B has no route anywhere: its path is its own position alone, and it stays put.
TEST_F(UnitPathSceneTest, UnitWithoutARouteStandsStillWithoutNaN) {
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {30, 0, 0}}}, WaypointType::Walking, island->transform());
    paths->WaypointSystems.emplace_back(net.Network);
    net.Link("A", "B");
    Engine::SplineController* atA = Place({0, 0, 0});
    Engine::SplineController* atB = Place({30, 0, 0});
    EXPECT_EQ(Points(*atA), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}, {30, 0, 0}}));
    EXPECT_EQ(Points(*atB), std::vector<Vector3>{Vector3(30, 0, 0)});
    runner.StepSeconds(10);
    const Vector3 b = atB->transform()->Position();
    EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z));
    ExpectNear(b, {30, 0, 0});
    ExpectNear(atA->transform()->Position(), {30, 0, 0});
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().Text;

    // Each unit has a path of its own, a copy standing at the origin.
    EXPECT_NE(atA->GetSpline(), atB->GetSpline());
    for (const Engine::SplineController* unit : {atA, atB}) {
        EXPECT_EQ(unit->GetSpline()->transform()->Position(), Vector3());
        EXPECT_EQ(unit->GetSpline()->Type(), Engine::SplineType::CatmullRom);
    }
    EXPECT_EQ(PoolTracker::Instance()->AllObjects().size(), 2u);
}

} // namespace
