/*
 * Draws the gizmos of a scene with one enabled and one disabled circle drawer and checks the
 * resulting line commands. Their order matters, because the chords must join end to end.
 */
#include "devtools/CircleDrawer.h"

#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::GizmoCommand;

TEST(CircleDrawerTest, DrawsSixtyFourChordsFromThePlusXSideTowardPlusZ) {
    Engine::Scene scene("Circles");
    auto* drawer = scene.CreateWithComponent<Tarvik::CircleDrawer>("Circle");
    drawer->transform()->SetPosition({3, 0, 4});
    scene.CreateWithComponent<Tarvik::CircleDrawer>("Off")->Enabled = false;

    const std::vector<GizmoCommand> lines = Engine::Gizmos::DrawScene(scene);
    ASSERT_EQ(lines.size(), 64u) << "the drawer with Enabled false draws nothing";
    const Engine::Color purple{160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f};
    for (const GizmoCommand& line : lines) {
        EXPECT_EQ(line.Shape, Engine::GizmoShape::Line);
        EXPECT_EQ(line.Color, purple);
        EXPECT_EQ(line.From.y, 0.0f);
    }
    // The drawer stands at (3, 0, 4), so a start at x = 5.5 means a radius of 2.5. One chord spans
    // 360 / 64 = 5.625 degrees: 3 + 2.5 * cos = 5.487961 and 4 + 2.5 * sin = 4.245043.
    EXPECT_EQ(lines.front().From, Engine::Vector3(5.5f, 0, 4));
    EXPECT_NEAR(lines.front().To.x, 5.487961f, 1e-5f);
    EXPECT_NEAR(lines.front().To.z, 4.245043f, 1e-5f);
    EXPECT_GT(lines[15].To.z, 4.0f) << "the circle turns from +x toward +z";
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].From, lines[i - 1].To) << "each chord starts where the last ended";
    // The closing point is compared with a tolerance, since sine and cosine of a full turn are
    // rounded.
    EXPECT_NEAR(lines.back().To.x, 5.5f, 1e-4f);
    EXPECT_NEAR(lines.back().To.z, 4.0f, 1e-4f);
}

} // namespace
