/*
 * Draws through Gizmos from test components and by direct calls, and checks which commands are
 * recorded, in what order and by which recording.
 */
#include "platform/render/Gizmos.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Draws one red line, or nothing but a white-coloured sphere when told to skip the colour.
class LineDrawer : public Component {
    ENGINE_COMPONENT(LineDrawer, "GizmosTest.LineDrawer")
public:
    bool SetsColour = true;
    void OnDrawGizmos() override {
        if (SetsColour) Gizmos::SetColor(Color::Red());
        if (SetsColour)
            Gizmos::DrawLine({0, 0, 0}, {1, 2, 3});
        else
            Gizmos::DrawSphere({4, 5, 6}, 0.5f);
    }
};

TEST(GizmosTest, DrawSceneRecordsActiveComponentsInSceneOrderEachFromWhite) {
    Scene scene("Gizmos");
    scene.CreateWithComponent<LineDrawer>("First");
    // Sets no colour after First has set red, so its white sphere shows that a colour does not
    // carry over to the next component.
    scene.CreateWithComponent<LineDrawer>("Second")->SetsColour = false;
    scene.CreateWithComponent<LineDrawer>("Hidden")->gameObject()->SetActive(false);

    std::vector<GizmoCommand> drawn = Gizmos::DrawScene(scene);
    // A sphere has its centre in both points and its radius last; a line has radius 0.
    std::vector<GizmoCommand> expected{{GizmoShape::Line, Color::Red(), {0, 0, 0}, {1, 2, 3}, 0},
                                       {GizmoShape::Sphere, Color::White(), {4, 5, 6}, {4, 5, 6}, 0.5f}};
    EXPECT_EQ(drawn, expected);
}

TEST(GizmosTest, InnermostRecordingReceivesCallsAndNothingIsKeptWithoutOne) {
    // No recording is open yet, so this line must not turn up in outer later.
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    GizmoRecording outer;
    {
        GizmoRecording inner;
        Gizmos::DrawLine({0, 0, 0}, {2, 0, 0});
        EXPECT_EQ(inner.Commands().size(), 1u);
    }
    EXPECT_TRUE(outer.Commands().empty());
}

} // namespace
