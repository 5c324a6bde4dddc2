/*
 * Checks how a route is found over a waypoint network and laid on a spline. The start and finish
 * positions are each matched to their nearest waypoint, the shortest route by summed length is
 * searched between those two, and SetBendra writes the start position followed by the route's
 * waypoints. When there is no route the spline holds the start alone. NetworkFixture builds the
 * networks, with Link adding one direction and TwoWay both.
 */
#include "NetworkFixture.h"

#include "platform/base/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "population/PathIE.h"
#include "population/WaypointTools.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace Tarvik;
using Engine::Vector3;

namespace {

class WaypointToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The capture outlasts a test, and the repair test below asserts on exact log contents, so
        // it must start empty.
        Engine::Log::ClearCapture();
    }
    Engine::Scene scene{"Paths"};

    // Reads the points in spline order and in world space, so expectations can be written as
    // waypoint positions.
    std::vector<Vector3> SplinePoints(const Engine::Spline& spline) {
        std::vector<Vector3> points;
        for (const Engine::ControlPoint* point : spline.Points())
            points.push_back(point->Position());
        return points;
    }
};

// Fewest hops is not shortest: A-F-C has two edges of 14.14, A-E1-E2-C three edges summing to 20.15.
TEST_F(WaypointToolsTest, ShortestRouteSumsLengthsNotHops) {
    NetworkFixture net(
        scene, {{"A", {0, 0, 0}}, {"C", {20, 0, 0}}, {"F", {10, 0, 10}}, {"E1", {7, 0, 1}}, {"E2", {14, 0, 1}}});
    net.TwoWay("A", "F");
    net.TwoWay("F", "C");
    net.TwoWay("A", "E1");
    net.TwoWay("E1", "E2");
    net.TwoWay("E2", "C");

    std::vector<Waypoint*> route = WaypointTools::GetShortestPath(*net.Network, {0.5f, 0, 0.5f}, {20, 0, 0});
    EXPECT_EQ(NetworkFixture::Names(route), "A E1 E2 C");
    // A to E1 is 7.071, E1 to E2 is 7 and E2 to C is 6.083, against 28.28 through F. The stretch
    // from the start position to A is not counted.
    EXPECT_NEAR(WaypointTools::RouteLength(route), 20.154f, 1e-3f);

    auto* spline = scene.CreateGameObject("Path")->AddComponent<Engine::Spline>();
    WaypointTools::SetBendra(*spline, *net.Network, {0.5f, 0, 0.5f}, {20, 0, 0});
    std::vector<Vector3> expected{{0.5f, 0, 0.5f}, {0, 0, 0}, {7, 0, 1}, {14, 0, 1}, {20, 0, 0}};
    EXPECT_EQ(SplinePoints(*spline), expected) << "the finish is never added";
}

TEST_F(WaypointToolsTest, NearestWaypointIsTheEarliestOfEquallyNearOnesAndSkipsEmptyEntries) {
    NetworkFixture net(scene, {{"Left", {-1, 0, 0}}, {"Right", {1, 0, 0}}, {"Far", {9, 0, 0}}});
    // The empty entry goes first, so it is met before there is any candidate to compare with.
    net.Network->waypoints.insert(net.Network->waypoints.begin(), Engine::Ref<Waypoint>());
    struct Case {
        Vector3 Position;
        const char* Expected;
    };
    // At the origin both neighbours are 1 away and Left is listed earlier. At 0.01 Right wins by
    // 0.99 to 1.01. At 100 Far is chosen from 91 away, so there is no distance limit.
    for (const Case& c : {Case{{0, 0, 0}, "Left"}, Case{{0.01f, 0, 0}, "Right"}, Case{{100, 0, 0}, "Far"}}) {
        Waypoint* nearest = WaypointTools::GetNearestWaypoint(*net.Network, c.Position);
        ASSERT_TRUE(nearest);
        EXPECT_EQ(nearest->Name(), c.Expected) << c.Position.x;
    }

    NetworkFixture empty(scene, {});
    // The list is not empty but holds no waypoint, which must give the same result as having none.
    empty.Network->waypoints.emplace_back();
    EXPECT_EQ(WaypointTools::GetNearestWaypoint(*empty.Network, {}), nullptr);
    EXPECT_TRUE(WaypointTools::GetShortestPath(*empty.Network, {}, {1, 0, 0}).empty());
    auto* spline = scene.CreateGameObject("Path")->AddComponent<Engine::Spline>();
    WaypointTools::SetBendra(*spline, *empty.Network, {3, 0, 3}, {1, 0, 0});
    EXPECT_EQ(SplinePoints(*spline), std::vector<Vector3>{Vector3(3, 0, 3)});
}

// A one-way link routes only forward until the repair completes it; the repair logs the link it adds and keeps
// each neighbour once.
TEST_F(WaypointToolsTest, OneWayLinkAndItsRepair) {
    Engine::GameObject* island = scene.CreateGameObject("Island");
    auto* paths = island->AddComponent<PathIE>();
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {30, 0, 0}}}, WaypointType::Walking, island->transform());
    // The repair is called on PathIE and reaches the network through this list, so the network has
    // to be registered first.
    paths->WaypointSystems.emplace_back(net.Network);
    net.Link("A", "B");

    EXPECT_EQ(NetworkFixture::Names(WaypointTools::GetShortestPath(*net.Network, {1, 0, 0}, {29, 0, 0})), "A B");
    EXPECT_TRUE(WaypointTools::GetShortestPath(*net.Network, {30, 0, 0}, {0, 0, 0}).empty());
    auto* spline = scene.CreateGameObject("Path")->AddComponent<Engine::Spline>();
    // B is nearest to (29, 0, 1) and has no link out, so only the start position is laid.
    WaypointTools::SetBendra(*spline, *net.Network, {29, 0, 1}, {0, 0, 0});
    EXPECT_EQ(SplinePoints(*spline), std::vector<Vector3>{Vector3(29, 0, 1)});
    EXPECT_TRUE(Engine::Log::Captured().empty()) << "a search logs nothing";

    // Lists B a second time, giving the repair a duplicate to drop as well as a direction to add.
    net.Link("A", "B");
    paths->AddMissingConnections();
    const auto lines = Engine::Log::Captured();
    // Only the added link B to A is logged; dropping the duplicate is silent.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "Fixing one-way connection: A -> B");
    EXPECT_EQ(net["A"]->connections.size(), 1u) << "B listed twice is kept once";
    std::vector<Waypoint*> back = WaypointTools::GetShortestPath(*net.Network, {30, 0, 0}, {0, 0, 0});
    EXPECT_EQ(NetworkFixture::Names(back), "B A");
    EXPECT_FLOAT_EQ(WaypointTools::RouteLength(back), 30.0f);
}

TEST_F(WaypointToolsTest, RouteToTheSameNearestWaypointIsThatWaypoint) {
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {30, 0, 0}}});
    net.TwoWay("A", "B");
    EXPECT_EQ(NetworkFixture::Names(WaypointTools::GetShortestPath(*net.Network, {1, 0, 0}, {-2, 0, 0})), "A");
    auto* spline = scene.CreateGameObject("Path")->AddComponent<Engine::Spline>();
    WaypointTools::SetBendra(*spline, *net.Network, {1, 0, 0}, {-2, 0, 0});
    // Both positions are nearest to A, so the path is the start and then A; the finish at -2 does
    // not appear.
    EXPECT_EQ(SplinePoints(*spline), (std::vector<Vector3>{{1, 0, 0}, {0, 0, 0}}));
}

// Connections that are empty, lead out of the network, loop to themselves or repeat are passed over or harmless.
TEST_F(WaypointToolsTest, BadConnectionsArePassedOver) {
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {10, 0, 0}}, {"C", {20, 0, 0}}});
    NetworkFixture other(scene, {{"Stranger", {5, 0, 0}}});
    net["A"]->connections.emplace_back();
    net.Link("A", "A");
    // Stranger stands between A and B but is not in this network's list, so the search must not
    // step onto it.
    net["A"]->connections.emplace_back(other["Stranger"]);
    net.Link("A", "B");
    net.Link("A", "B");
    other.Link("Stranger", "Stranger");
    net["B"]->connections.emplace_back(net["C"]);
    EXPECT_EQ(NetworkFixture::Names(WaypointTools::GetShortestPath(*net.Network, {}, {20, 0, 0})), "A B C");
}

TEST_F(WaypointToolsTest, DestroyedWaypointIsNeverHandedOut) {
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {10, 0, 0}}, {"C", {20, 0, 0}}, {"D", {10, 0, 5}}});
    net.TwoWay("A", "B");
    net.TwoWay("B", "C");
    net.TwoWay("A", "D");
    net.TwoWay("D", "C");
    // Through B the route is 20 long and through D 22.36, so B is on the route before it is
    // destroyed. Searching first also means anything kept from this search must not bring B back
    // afterwards.
    EXPECT_EQ(NetworkFixture::Names(WaypointTools::GetShortestPath(*net.Network, {}, {20, 0, 0})), "A B C");
    scene.DestroyImmediate(net["B"]->gameObject());
    EXPECT_EQ(NetworkFixture::Names(WaypointTools::GetShortestPath(*net.Network, {}, {20, 0, 0})), "A D C");
    // Asked at B's old position, D at 5 away beats A and C at 10.
    EXPECT_EQ(WaypointTools::GetNearestWaypoint(*net.Network, {10, 0, 0})->Name(), "D");
}

// The spline's own placement does not shift the path: every point is given in world space.
TEST_F(WaypointToolsTest, SetBendraLaysWorldPositionsWhereverThePathStands) {
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {30, 0, 0}}});
    net.TwoWay("A", "B");
    Engine::GameObject* path = scene.CreateGameObject("Path");
    // Moved, turned and scaled, so points stored as local values would land elsewhere. The
    // comparisons allow for rounding.
    path->transform()->SetPosition({5, 1, -3});
    path->transform()->SetLocalEulerAngles({0, 90, 0});
    path->transform()->SetLocalScale({2, 2, 2});
    auto* spline = path->AddComponent<Engine::Spline>();
    WaypointTools::SetBendra(*spline, *net.Network, {1, 0, 1}, {30, 0, 0});
    const std::vector<Vector3> points = SplinePoints(*spline);
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[0], {1, 0, 1});
    ExpectNear(points[1], {0, 0, 0});
    ExpectNear(points[2], {30, 0, 0});
}

// A copy of an island routes over its own waypoints, not over the search copy the original made.
TEST_F(WaypointToolsTest, CopiedNetworkRoutesOverItsOwnWaypoints) {
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {30, 0, 0}}});
    net.TwoWay("A", "B");
    // The original is searched before it is copied, so any search data it holds exists at the time
    // of the copy.
    ASSERT_EQ(WaypointTools::GetShortestPath(*net.Network, {}, {30, 0, 0}).size(), 2u);
    WaypointSystem* copy = Engine::Instantiate(net.Network, {});
    ASSERT_TRUE(copy && copy != net.Network);
    copy->transform()->SetPosition({100, 0, 0});
    std::vector<Waypoint*> route = WaypointTools::GetShortestPath(*copy, {100, 0, 0}, {130, 0, 0});
    ASSERT_EQ(route.size(), 2u);
    // The parent shows whose waypoint it is: the copy's, standing at 100 and 130 after the move,
    // not the original's at 0 and 30.
    EXPECT_EQ(route[0]->transform()->Parent(), copy->transform());
    EXPECT_EQ(route[1]->Position(), Vector3(130, 0, 0));
}

// Searches keep no call stack per waypoint, so a long chain routes.
TEST_F(WaypointToolsTest, LongChainRoutes) {
    constexpr int Count = 100000;
    auto* network = scene.CreateGameObject("Chain")->AddComponent<WaypointSystem>();
    Waypoint* previous = nullptr;
    for (int i = 0; i < Count; ++i) {
        Engine::GameObject* object = scene.CreateGameObject("W", network->transform());
        object->transform()->SetPosition({static_cast<float>(i), 0, 0});
        auto* waypoint = object->AddComponent<Waypoint>();
        // Links run forward only, so the one route visits every waypoint; a search recursing per
        // waypoint would go 100000 calls deep.
        if (previous) previous->connections.emplace_back(waypoint);
        network->waypoints.emplace_back(waypoint);
        previous = waypoint;
    }
    // The finish lies one unit past the last waypoint, at 99999, which is still the nearest.
    EXPECT_EQ(WaypointTools::GetShortestPath(*network, {}, {Count, 0, 0}).size(), static_cast<std::size_t>(Count));
}

} // namespace
