/*
 * Checks that a SplineRectangle sets up its own Spline as a closed loop of four corners around the
 * object, and that later size changes move those corners instead of adding more.
 */
#include "platform/spline/SplineRectangle.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(SplineRectangleTest, BuildsAClosedLinearRectangleCentredOnItsObject) {
    Scene scene;
    ScopedCurrentScene current{scene};
    auto* rectangle = scene.CreateWithComponent<SplineRectangle>("OceanPath");
    rectangle->transform()->SetPosition({100, 0, 0});
    rectangle->SetSize(8.0f, 4.0f);

    Spline* spline = rectangle->GetSpline();
    EXPECT_EQ(spline, rectangle->GetComponent<Spline>());
    EXPECT_TRUE(spline->Closed());
    EXPECT_EQ(spline->Type(), SplineType::Linear);
    ASSERT_EQ(spline->PointCount(), 4);
    // Corners lie half a size from the centre, in the XZ plane, starting at the lowest x and z.
    const Vector3 corners[] = {{-4, 0, -2}, {4, 0, -2}, {4, 0, 2}, {-4, 0, 2}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spline->GetPoint(i)->LocalPosition(), corners[i]) << i;
    EXPECT_FLOAT_EQ(spline->Length(), 24.0f);
    // A third of the perimeter of 24 is 8, exactly the first side, so this lands on the second
    // corner.
    EXPECT_EQ(spline->EvaluateLocal(1.0f / 3.0f), Vector3(4, 0, -2));
    EXPECT_EQ(spline->Evaluate(0.0f), Vector3(96, 0, -2));

    rectangle->SetHeight(10.0f);
    EXPECT_EQ(spline->PointCount(), 4);
    EXPECT_EQ(spline->GetPoint(2)->LocalPosition(), Vector3(4, 0, 5));

    Log::SetEcho(false);
    Log::ClearCapture();
    // With the width taken as 0 the corners collapse onto x = 0, while the height of 10 stays.
    rectangle->SetWidth(-1.0f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SplineRectangle: Width must be a finite size of 0 or more; using 0"));
    EXPECT_EQ(spline->GetPoint(1)->LocalPosition(), Vector3(0, 0, -5));
}
