/*
 * Checks the gizmos a waypoint draws: a green sphere where it stands and a line to each connected
 * waypoint, coloured by the network's type. The first test calls DrawConnections directly and
 * compares the recorded commands, order included. The second goes through the scene view, where
 * the show flag and the colours come from DepotManager.
 */
#include "NetworkFixture.h"

#include "islands/DepotManager.h"
#include "platform/base/Log.h"
#include "platform/render/Gizmos.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::GizmoCommand;
using Engine::GizmoShape;

namespace {

TEST(WaypointTest, DrawsASphereAndOneLinePerConnectionInItsNetworksColour) {
    Engine::Log::SetEcho(false);
    Engine::Log::ClearCapture();
    Engine::Scene scene("Draw");
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {3, 0, 0}}}, Tarvik::WaypointType::Street);
    net.TwoWay("A", "B");
    // A now has two entries, one of them empty, and must still draw a single line.
    net["A"]->connections.emplace_back();
    // Street is type 1 and picks the second colour of the list; red sits at index 0 so that a
    // wrong index would show.
    const Color street(0.2f, 0.4f, 0.6f, 1);
    const Color green(0, 1, 0, 1);

    {
        Engine::GizmoRecording recording;
        net["A"]->DrawConnections(true, {Color::Red(), street});
        net["B"]->DrawConnections(true, {Color::Red(), street});
        std::vector<GizmoCommand> expected{{GizmoShape::Sphere, green, {0, 0, 0}, {0, 0, 0}, 0.1f},
                                           {GizmoShape::Line, street, {0, 0, 0}, {3, 0, 0}, 0},
                                           {GizmoShape::Sphere, green, {3, 0, 0}, {3, 0, 0}, 0.1f},
                                           {GizmoShape::Line, street, {3, 0, 0}, {0, 0, 0}, 0}};
        EXPECT_EQ(recording.Commands(), expected) << "a two-way link is drawn from both ends; empty entries not";
    }
    {
        Engine::GizmoRecording recording;
        net["A"]->DrawConnections(false, {Color::Red(), street});
        EXPECT_TRUE(recording.Commands().empty());
    }
    {
        Engine::GizmoRecording recording;
        net["A"]->DrawConnections(true, {Color::Red()});
        net["B"]->DrawConnections(true, {Color::Red()});
        // Still two spheres and two lines: a missing colour changes a line to white but does not
        // drop it.
        ASSERT_EQ(recording.Commands().size(), 4u);
        EXPECT_EQ(recording.Commands()[1].Color, Color::White());
        EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Warning, "No path colour for waypoint type 1; drawn in white"),
                  1)
            << "a short colour list is warned about once";
    }
}

// The scene view draws waypoints as the catalogue says: nothing while ShowPaths is off.
TEST(WaypointTest, SceneViewFollowsTheCatalogue) {
    Engine::Log::SetEcho(false);
    Engine::Scene scene("Draw");
    Engine::ScopedCurrentScene current(scene);
    auto* depot = scene.CreateWithComponent<Tarvik::DepotManager>("Depot");
    depot->PathColors = {Color::Red()};
    // No type is given, and the fixture's default one takes the first colour, so a list of one is
    // enough.
    NetworkFixture net(scene, {{"A", {0, 0, 0}}, {"B", {3, 0, 0}}});
    net.TwoWay("A", "B");
    // The colours and the link are already in place, so the empty result comes from ShowPaths
    // alone.
    EXPECT_TRUE(Engine::Gizmos::DrawScene(scene).empty());
    depot->ShowPaths = true;
    const std::vector<GizmoCommand> drawn = Engine::Gizmos::DrawScene(scene);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1], (GizmoCommand{GizmoShape::Line, Color::Red(), {0, 0, 0}, {3, 0, 0}, 0}));
}

} // namespace
