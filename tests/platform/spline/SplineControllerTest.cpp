/*
 * Moves a SplineController along straight splines in fixed quarter-second frames and checks the
 * distance, position and facing that result. The fixture puts the unit on a line of length 10, so
 * expected distances are simply speed times time. Tests change speed, end mode, spline or selector
 * between runs of frames, and call SetSpline to send the unit back to its start.
 */
#include "platform/spline/SplineController.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/spline/ConnectedPointSelector.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineConnection.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class SplineControllerTest : public ::testing::Test {
protected:
    SplineControllerTest() {
        Time::Reset();
        line = scene.CreateWithComponent<Spline>("Line");
        line->SetType(SplineType::Linear);
        line->AddPoints({{0, 0, 0}, {10, 0, 0}});
        unit = scene.CreateWithComponent<SplineController>("Unit");
        unit->SetSpline(line);
    }
    Scene scene;
    ScopedCurrentScene current{scene};
    /// Frames of a quarter second: exact in binary and below the main loop's frame cap.
    HeadlessRunner runner{scene, 0.25};
    Spline* line = nullptr;
    SplineController* unit = nullptr;
};

TEST_F(SplineControllerTest, TravelsSpeedTimesTimeAndFacesTheWayItGoes) {
    unit->Speed = 2.0f;
    runner.StepSeconds(1.5);
    EXPECT_NEAR(unit->Distance(), 3.0f, 1e-4f);
    ExpectNear(unit->transform()->Position(), {3, 0, 0}, 1e-3f);
    ExpectNear(unit->transform()->Forward(), {1, 0, 0}, 1e-3f);

    // The new speed applies only from here on: 3 units so far plus 4 × 0.5 makes 5, half of the
    // line's 10.
    unit->Speed = 4.0f; // changed on the way
    runner.StepSeconds(0.5);
    EXPECT_NEAR(unit->Distance(), 5.0f, 1e-4f);
    EXPECT_NEAR(unit->Percent(), 0.5f, 1e-4f);

    unit->SetEnabled(false);
    runner.StepSeconds(1.0);
    EXPECT_NEAR(unit->Distance(), 5.0f, 1e-4f);
}

TEST_F(SplineControllerTest, EndModesStopWrapAndTurn) {
    struct Case {
        SplineEndMode mode;
        float distanceAfter6s; // at 2 units/s on a line of 10
        int direction;
        int ends;
    };
    // Six seconds at speed 2 make 12 units, 2 past the end. Stop holds at 10, Loop carries the 2
    // over to the start, and PingPong comes back to 10 - 2 = 8 with its direction reversed.
    for (const Case c : {Case{SplineEndMode::Stop, 10.0f, 1, 1}, Case{SplineEndMode::Loop, 2.0f, 1, 1},
                         Case{SplineEndMode::PingPong, 8.0f, -1, 1}}) {
        unit->EndMode = c.mode;
        unit->Speed = 2.0f;
        // Puts the unit back at the start, since the previous case left it elsewhere on the line.
        unit->SetSpline(line);
        int ends = 0;
        // Captures this pass's counter by reference, so each pass installs its own handler before
        // stepping. A count of 1 for Stop also shows that waiting at the end does not report it
        // again.
        unit->OnEndReached = [&](SplineController&) { ++ends; };
        runner.StepSeconds(6.0);
        EXPECT_NEAR(unit->Distance(), c.distanceAfter6s, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_EQ(unit->Direction(), c.direction) << static_cast<int>(c.mode);
        EXPECT_EQ(ends, c.ends) << static_cast<int>(c.mode);
    }
    ExpectNear(unit->transform()->Forward(), {-1, 0, 0}, 1e-3f); // ping-pong on its way back
}

TEST_F(SplineControllerTest, SetSplineRestartsAtTheStartPercent) {
    unit->Speed = 2.0f;
    runner.StepSeconds(1.0);
    line->Clear();
    line->AddPoints({{0, 0, 5}, {0, 0, 25}});
    unit->StartPercent = 0.25f;
    unit->SetSpline(line);
    // The new line is 20 long, so a start of 0.25 lies at distance 5. A quarter second at speed 2
    // adds 0.5, which gives z = 5 + 5.5 = 10.5.
    EXPECT_NEAR(unit->Distance(), 5.0f, 1e-4f);
    runner.StepSeconds(0.25);
    ExpectNear(unit->transform()->Position(), {0, 0, 10.5f}, 1e-3f);
}

class LastPointSelector final : public ConnectedPointSelector {
    ENGINE_COMPONENT(LastPointSelector, "Test.LastPointSelector")
public:
    int Calls = 0;
    ControlPoint* SelectConnectedControlPoint(SplineController*, SplineConnection* connection, ControlPoint*) override {
        ++Calls;
        // The branch's point is passed second to Connect below, so the last point is the one that
        // leads off the line.
        return connection->Points().back();
    }
};

TEST_F(SplineControllerTest, SelectorSwitchesSplinesAtAConnection) {
    auto* branch = scene.CreateWithComponent<Spline>("Branch");
    branch->SetType(SplineType::Linear);
    branch->AddPoints({{4, 0, -3}, {4, 0, 0}, {4, 0, 6}});
    line->AddPoint({20, 0, 0});
    // The line now runs 0, 4, 20 along x, with its middle point on the branch's middle point.
    line->GetPoint(1)->SetLocalPosition({4, 0, 0}); // the line's middle point sits on the branch's
    SplineConnection::Connect({line->GetPoint(1), branch->GetPoint(1)}, false, false);
    auto* selector = scene.CreateWithComponent<LastPointSelector>("Selector");

    unit->Speed = 2.0f;
    // At speed 2 this covers 5 units and crosses the connection at 4, so both runs pass it and
    // differ only in having a selector.
    runner.StepSeconds(2.5);
    EXPECT_EQ(unit->GetSpline(), line); // no selector yet: it passes by
    unit->SetSpline(line);
    unit->Selector = selector;
    runner.StepSeconds(2.5);
    EXPECT_EQ(selector->Calls, 1);
    EXPECT_EQ(unit->GetSpline(), branch);
    EXPECT_GT(unit->transform()->Position().z, 0.0f);
    EXPECT_NEAR(unit->transform()->Position().x, 4.0f, 1e-3f);
}

} // namespace
