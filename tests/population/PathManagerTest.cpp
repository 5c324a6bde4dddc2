/*
 * Checks how positions are drawn from an island's waypoint networks and how spline paths are
 * handed to controllers. The fixture builds a map with network slots and a manager with a path
 * template; each test adds the networks or controllers it needs and then reads both the results
 * and the captured log. The log is part of the contract here, since fallbacks and missing data are
 * told apart by the level and text of what they write.
 */
#include "NetworkFixture.h"

#include "core/PoolTracker.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineController.h"
#include "population/BendraPath.h"
#include "population/PathIE.h"
#include "population/PathManager.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

using namespace Tarvik;
using Engine::Vector3;

namespace {

// Holds one scene with a current map and a ready manager. Members are built in declaration order,
// and the island is created from the scene, so the scene has to stay first.
class PathManagerTest : public ::testing::Test {
protected:
    // The holder stays inactive until its template is assigned, so the manager never becomes
    // active without it. The MapManager has to exist before its instance is given the current map.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::ClearCapture();
        // A fixed seed makes the random draws repeat from run to run.
        Engine::Random::InitState(7);
        scene.CreateWithComponent<MapManager>("MapManager");
        auto* map = island->AddComponent<Map>();
        map->PathIE = island->AddComponent<PathIE>();
        MapManager::Instance()->CurrentMap = map;
        Engine::GameObject* holder = scene.CreateGameObject("Paths");
        holder->SetActive(false);
        manager = holder->AddComponent<PathManager>();
        Engine::GameObject* original = scene.CreateGameObject("BendraPath");
        original->SetActive(false);
        auto* path = original->AddComponent<BendraPath>();
        path->BendraSpline = original->AddComponent<Engine::Spline>();
        manager->OriginalBendraPath = path;
        holder->SetActive(true);
    }

    // Fills the island's slots up to and including the given type with empty networks, then that one with points.
    NetworkFixture& Network(WaypointType type, const std::vector<std::pair<std::string, Vector3>>& points) {
        auto* paths = island->GetComponent<PathIE>();
        // The type is the slot index, so Street, with index 1, grows an empty list to two slots
        // and leaves slot 0 unset.
        while (paths->WaypointSystems.size() <= static_cast<std::size_t>(type))
            paths->WaypointSystems.emplace_back();
        networks.emplace_back(scene, points, type, island->transform());
        paths->WaypointSystems[static_cast<std::size_t>(type)] = networks.back().Network;
        return networks.back();
    }

    Engine::Scene scene{"Game"};
    Engine::ScopedCurrentScene current{scene};
    Engine::HeadlessRunner runner{scene};
    Engine::GameObject* island = scene.CreateGameObject("Map0");
    PathManager* manager = nullptr;
    // A list keeps its elements in place, so a reference returned by Network stays valid when
    // further networks are added.
    std::list<NetworkFixture> networks;
};

// From the origin the three points lie 5, 20 and 19.99 away, so just one qualifies, and the limit
// itself counts as far. Repeated draws make a wrongly accepted point likely to show up.
TEST_F(PathManagerTest, FarPositionIsAtLeastTwentyAwayAndFallsBackToTheFarthest) {
    Network(WaypointType::Walking, {{"Near", {5, 0, 0}}, {"Exact", {20, 0, 0}}, {"Closer", {0, 0, 19.99f}}});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(manager->GetFarPosFromWaypointSystem(WaypointType::Walking, {}), Vector3(20, 0, 0));

    // From (10, 0, 5) the distances are about 7.1, 11.2 and 18.0. None reaches 20, so the farthest
    // is returned and a warning is logged.
    EXPECT_EQ(manager->GetFarPosFromWaypointSystem(WaypointType::Walking, {10, 0, 5}), Vector3(0, 0, 19.99f));
    // One line in total also proves that the twenty draws above logged nothing.
    EXPECT_EQ(Engine::Log::Captured().size(), 1u);
    EXPECT_EQ(Engine::Log::Captured()[0].Level, Engine::LogLevel::Warning);
    EXPECT_NE(Engine::Log::Captured()[0].Text.find("Walking"), std::string::npos);

    EXPECT_EQ(manager->GetFarPosFromWaypointSystem(WaypointType::Boat, {1, 2, 3}), Vector3(1, 2, 3))
        << "an empty or missing network yields the start point";
}

TEST_F(PathManagerTest, AnyPositionIsDrawnFromTheNetworkAndAnEmptyNetworkGivesNone) {
    Network(WaypointType::Street, {{"A", {1, 0, 0}}, {"B", {2, 0, 0}}, {"C", {3, 0, 0}}});
    std::set<float> seen;
    // With three equally likely points, 60 draws would miss one of them about once in ten billion
    // runs.
    for (int draw = 0; draw < 60; ++draw) {
        std::optional<Vector3> position = manager->GetAnyPosFromWaypointSystem(WaypointType::Street);
        ASSERT_TRUE(position);
        seen.insert(position->x);
    }
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
    EXPECT_TRUE(Engine::Log::Captured().empty());

    // The two cases differ: Walking has a slot that was never filled, while Fish lies past the end
    // of the two slots that exist.
    for (WaypointType type : {WaypointType::Walking, WaypointType::Fish}) {
        Engine::Log::ClearCapture();
        EXPECT_FALSE(manager->GetAnyPosFromWaypointSystem(type)) << ToString(type);
        const auto lines = Engine::Log::Captured();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Level, Engine::LogLevel::Error);
        EXPECT_NE(lines[0].Text.find("Map0"), std::string::npos);
        EXPECT_NE(lines[0].Text.find(ToString(type)), std::string::npos);
    }
}

// The template is inactive, yet its copies must come out active and at the origin. Each copy's
// spline goes to the controller passed in, and both copies are entered in the pool tracker.
TEST_F(PathManagerTest, EachCallGivesANewPathBoundToItsController) {
    auto* first = scene.CreateGameObject("Unit1")->AddComponent<Engine::SplineController>();
    auto* second = scene.CreateGameObject("Unit2")->AddComponent<Engine::SplineController>();
    BendraPath* one = manager->GetBendraPath(*first);
    BendraPath* two = manager->GetBendraPath(*second);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_NE(one, manager->OriginalBendraPath.Get());
    EXPECT_EQ(first->GetSpline(), one->BendraSpline.Get());
    EXPECT_EQ(second->GetSpline(), two->BendraSpline.Get());
    EXPECT_TRUE(one->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(one->transform()->Position(), Vector3());
    EXPECT_EQ(PoolTracker::Instance()->AllObjects().size(), 2u);

    // Switching the path's state reaches the controller it was bound to.
    one->SetControllerState(false);
    EXPECT_FALSE(first->Enabled());
    one->SetControllerState(true);
    EXPECT_TRUE(first->Enabled());
}

// The same list is passed twice: the first call adds nothing, the second adds the field's name
// after the template is taken away. Without a template the controller must be left without a
// spline.
TEST_F(PathManagerTest, MissingTemplateIsReportedAndGivesNoPath) {
    std::vector<std::string> missing;
    manager->MissingEditorData(missing);
    EXPECT_TRUE(missing.empty());
    manager->OriginalBendraPath.Reset();
    manager->MissingEditorData(missing);
    EXPECT_EQ(missing, std::vector<std::string>{"OriginalBendraPath"});
    auto* unit = scene.CreateGameObject("Unit")->AddComponent<Engine::SplineController>();
    EXPECT_EQ(manager->GetBendraPath(*unit), nullptr);
    EXPECT_EQ(unit->GetSpline(), nullptr);
}

} // namespace
