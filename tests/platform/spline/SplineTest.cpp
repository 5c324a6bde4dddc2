/*
 * Checks Spline as a path measured by arc length, over linear and Catmull-Rom types, open and
 * closed. Tests build splines in a shared scene, edit their control points and read the length,
 * positions and tangents back, which must reflect the edit at once. Others cover degenerate point
 * sets, connections between splines, copies, and baked segments compared with a curve computed
 * from scratch. The last ones cover points that never woke and sampling with a hint.
 */
#include "platform/spline/Spline.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Time.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/spline/CatmullRom.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/SplineConnection.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class SplineTest : public ::testing::Test {
protected:
    SplineTest() { Time::Reset(); }
    // Every spline made here is named "Path", which the connection's text in a later test relies
    // on.
    Spline* Make(SplineType type, bool closed) {
        auto* spline = scene.CreateWithComponent<Spline>("Path");
        spline->SetType(type);
        spline->SetClosed(closed);
        return spline;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

TEST_F(SplineTest, UnitSquareIsSampledByArcLength) {
    Spline* square = Make(SplineType::Linear, true);
    square->AddPoints({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    EXPECT_FLOAT_EQ(square->Length(), 4.0f);
    struct Case {
        float percent;
        Vector3 point;
        Vector3 tangent;
    };
    // The perimeter is 4, so 0.8 means 3.2 units: 0.2 along the last side, which runs from z = 1
    // down to 0. Percents outside 0 to 1 clamp, so 1.5 reads as the very end and -1 as the start.
    const Case cases[] = {
        {0.0f, {0, 0, 0}, {1, 0, 0}},      {0.125f, {0.5f, 0, 0}, {1, 0, 0}}, {0.25f, {1, 0, 0}, {0, 0, 1}},
        {0.375f, {1, 0, 0.5f}, {0, 0, 1}}, {0.5f, {1, 0, 1}, {-1, 0, 0}},     {0.8f, {0, 0, 0.8f}, {0, 0, -1}},
        {1.0f, {0, 0, 0}, {0, 0, -1}},     {1.5f, {0, 0, 0}, {0, 0, -1}},     {-1.0f, {0, 0, 0}, {1, 0, 0}},
    };
    // At a corner the tangent is the outgoing direction, except at the very end.
    for (const Case& c : cases) {
        ExpectNear(square->EvaluateLocal(c.percent), c.point);
        ExpectNear(square->TangentLocal(c.percent), c.tangent);
    }
    EXPECT_FLOAT_EQ(square->PercentAtPoint(2), 0.5f);

    // Opening drops the closing side, leaving a length of 3; half of that is 1.5, the middle of
    // the second side.
    square->SetClosed(false);
    EXPECT_FLOAT_EQ(square->Length(), 3.0f);
    ExpectNear(square->EvaluateLocal(0.5f), {1, 0, 0.5f});
}

TEST_F(SplineTest, CatmullRomArcLengthIsEvenAlongACurve) {
    Spline* arc = Make(SplineType::CatmullRom, false);
    arc->AddPoints({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}}); // uneven spacing along a line
    EXPECT_NEAR(arc->Length(), 6.0f, 1e-3f);
    // Half of the length 6 is x = 3, whereas half of the three segments would fall between x = 1
    // and x = 3. The test therefore tells even distance from an even parameter.
    ExpectNear(arc->EvaluateLocal(0.5f), {3, 0, 0}, 1e-2f);

    Spline* circle = Make(SplineType::CatmullRom, true);
    // Measuring by samples cuts across the curve, so finer sampling brings the length closer to
    // the true circumference.
    circle->SetSamplesPerSegment(32);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        circle->AddPoint({std::cos(angle) * 10.0f, 0, std::sin(angle) * 10.0f});
    }
    EXPECT_NEAR(circle->Length(), 2.0f * 3.14159265f * 10.0f, 0.3f);
    // The points are 45 degrees apart, so a quarter turn is the third one, on the z axis.
    ExpectNear(circle->EvaluateLocal(0.25f), {0, 0, 10}, 0.05f); // a quarter of the way is a quarter turn
}

TEST_F(SplineTest, OnePointAndCoincidentPointsGiveNoNaN) {
    for (SplineType type : {SplineType::Linear, SplineType::CatmullRom})
        for (bool closed : {false, true}) {
            Spline* single = Make(type, closed);
            single->AddPoint({2, 3, 4});
            EXPECT_EQ(single->Length(), 0.0f);
            ExpectNear(single->EvaluateLocal(0.7f), {2, 3, 4});
            // With nowhere to go there is no direction, so the tangent is the zero vector.
            EXPECT_EQ(single->TangentLocal(0.7f), Vector3::Zero());

            Spline* pair = Make(type, closed);
            pair->AddPoints({{1, 1, 1}, {1, 1, 1}});
            EXPECT_EQ(pair->Length(), 0.0f);
            for (float percent : {0.0f, 0.5f, 1.0f}) {
                EXPECT_TRUE(Finite(pair->EvaluateLocal(percent)));
                EXPECT_TRUE(Finite(pair->TangentLocal(percent)));
            }

            Spline* stutter = Make(type, closed);
            // Both end segments have no length, so when open only the middle one has any, and
            // lookups must step over the empty ones.
            stutter->AddPoints({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}});
            EXPECT_TRUE(std::isfinite(stutter->Length()));
            for (float percent : {0.1f, 0.5f, 0.9f})
                EXPECT_TRUE(Finite(stutter->EvaluateLocal(percent)));
        }
    Spline* empty = Make(SplineType::CatmullRom, false);
    EXPECT_EQ(empty->Length(), 0.0f);
    EXPECT_EQ(empty->EvaluateLocal(0.5f), Vector3::Zero());
}

TEST_F(SplineTest, PointsAreNamedChildrenInLocalOrWorldSpaceAndMovesRebake) {
    Spline* path = Make(SplineType::Linear, false);
    path->transform()->SetPosition({10, 0, 0});
    path->AddPoint({0, 0, 0}, SplineSpace::Local);
    ControlPoint* world = path->AddPoint({10, 0, 5}, SplineSpace::World);
    EXPECT_EQ(path->transform()->GetChild(1)->gameObject()->Name(), "CP1");
    // The world z of 5 is kept, and the spline's own offset of 10 in x is taken off.
    ExpectNear(world->LocalPosition(), {0, 0, 5});
    EXPECT_EQ(world->Index(), 1);
    EXPECT_EQ(world->GetSpline(), path);
    EXPECT_FLOAT_EQ(path->Length(), 5.0f);
    ExpectNear(path->Evaluate(1.0f), {10, 0, 5});
    ExpectNear(path->EvaluateLocal(1.0f), {0, 0, 5});

    // The length was already read as 5, so getting 8 proves that the setter discards the earlier
    // bake.
    world->SetLocalPosition({0, 0, 8});
    EXPECT_FLOAT_EQ(path->Length(), 8.0f);

    // The child objects must be gone at once, not at the end of the frame, and numbering starts
    // again at CP0.
    path->Clear();
    EXPECT_EQ(path->PointCount(), 0);
    EXPECT_EQ(path->transform()->ChildCount(), 0);
    path->AddPoint({1, 0, 0});
    EXPECT_EQ(path->transform()->GetChild(0)->gameObject()->Name(), "CP0");
    EXPECT_EQ(path->Length(), 0.0f);
}

TEST_F(SplineTest, ConnectedPointsFollowEachOther) {
    Spline* road = Make(SplineType::Linear, false);
    road->AddPoints({{0, 0, 0}, {5, 0, 0}});
    Spline* lane = Make(SplineType::Linear, false);
    lane->gameObject()->SetName("Lane");
    lane->AddPoints({{5, 0, 0}, {5, 0, 5}});

    SplineConnection* joint = SplineConnection::Connect({road->GetPoint(1), lane->GetPoint(0)}, true, false);
    EXPECT_EQ(road->GetPoint(1)->Connection(), joint);
    EXPECT_EQ(joint->Points().size(), 2u);
    EXPECT_EQ(joint->ToString(), "Connection(CP1 of Path, CP0 of Lane)");

    // Only the road's point is moved; the lane's follows and the lane becomes longer: from (6, 0,
    // 0) to (5, 0, 5) is the root of 1 + 25.
    road->GetPoint(1)->SetPosition({6, 0, 0});
    ExpectNear(lane->GetPoint(0)->Position(), {6, 0, 0});
    EXPECT_NEAR(lane->Length(), std::sqrt(26.0f), 1e-4f);

    // Destroying a point takes it out of both its connection and its spline. The lane is left with
    // one point and so has no length.
    scene.DestroyImmediate(lane->GetPoint(0)->gameObject());
    EXPECT_EQ(joint->Points().size(), 1u);
    EXPECT_EQ(lane->PointCount(), 1);
    EXPECT_EQ(lane->Length(), 0.0f);
}

TEST_F(SplineTest, ACopyFollowsItsOwnPoints) {
    Spline* original = Make(SplineType::Linear, true);
    original->SetSamplesPerSegment(5);
    original->AddPoints({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    Spline* copy = Instantiate(original, {});
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->PointCount(), 3);
    EXPECT_TRUE(copy->Closed());
    EXPECT_EQ(copy->Type(), SplineType::Linear);
    EXPECT_EQ(copy->SamplesPerSegment(), 5);
    EXPECT_EQ(copy->GetPoint(2)->GetSpline(), copy);
    EXPECT_EQ(copy->GetPoint(2)->transform()->Parent(), copy->transform());

    // The copy keeps its triangle with sides 2, 2 and root 8, so the edit reached only the
    // original's points.
    original->GetPoint(1)->SetLocalPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(copy->Length(), 4.0f + std::sqrt(8.0f));
}

// The curve a spline's points make now, segment by segment, worked out from scratch.
Vector3 Unbaked(const Spline& spline, int segment, float t) {
    const std::vector<ControlPoint*> points = spline.Points();
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // In C++ the remainder of a negative number is negative, so count is added before the
        // second remainder: with 5 points, -1 becomes 4. An open spline clamps instead, which
        // repeats its end points as the missing outer neighbours.
        index = spline.Closed() ? ((index % count) + count) % count : std::clamp(index, 0, count - 1);
        return points[static_cast<size_t>(index)]->LocalPosition();
    };
    if (spline.Type() == SplineType::Linear) return Vector3::LerpUnclamped(at(segment), at(segment + 1), t);
    // Zero gives uniform knots and 0.5 centripetal ones, matching the two curve types tested
    // below.
    const float alpha = spline.Type() == SplineType::UniformCatmullRom ? 0.0f : 0.5f;
    return CatmullRomPoint(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t, alpha);
}

TEST_F(SplineTest, BakedSegmentsFollowEveryEditAfterTheBake) {
    Spline* path = Make(SplineType::CatmullRom, false);
    path->AddPoints({{0, 0, 0}, {4, 1, 0}, {6, 5, 2}, {2, 7, 0}, {-1, 4, -3}});
    struct Edit {
        const char* Name;
        std::function<void()> Make;
        int Segments;
    };
    // The edits add up, so their order matters. An open spline of n points has n - 1 segments and
    // a closed one n: 5 points give 4, closing gives 5, adding a point 6, and destroying one 5
    // again.
    const std::vector<Edit> edits = {
        {"nothing", [] {}, 4},
        {"a point moved through its setter",
         [&] {
             path->GetPoint(2)->SetLocalPosition({9, 0, 1});
         },
         4},
        {"a point's transform moved, then marked",
         [&] {
             // Moving the transform directly goes round the control point's setter, so the spline
             // is told by MarkDirty.
             path->GetPoint(0)->transform()->SetLocalPosition({-3, -3, 0});
             path->MarkDirty();
         },
         4},
        {"made uniform", [&] { path->SetType(SplineType::UniformCatmullRom); }, 4},
        {"closed", [&] { path->SetClosed(true); }, 5},
        {"a point added",
         [&] {
             path->AddPoint({0, 10, 0});
         },
         6},
        {"a point destroyed", [&] { scene.DestroyImmediate(path->GetPoint(1)->gameObject()); }, 5},
        {"made linear", [&] { path->SetType(SplineType::Linear); }, 5},
        {"opened and centripetal again",
         [&] {
             path->SetClosed(false);
             path->SetType(SplineType::CatmullRom);
         },
         4},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        edit.Make();
        // Fetched anew after each edit, since segments taken earlier describe the curve before it.
        const auto segments = path->Segments();
        ASSERT_EQ(static_cast<int>(segments.size()), edit.Segments);
        for (int s = 0; s < edit.Segments; ++s)
            for (float t : {0.0f, 0.35f, 0.8f, 1.0f}) {
                ExpectNear(segments[static_cast<size_t>(s)].Point(t), Unbaked(*path, s, t), 1e-4f);
                // Distance and t agree for certain only at the control points, so the lookup by
                // distance is compared just there.
                if (t == 0.0f)
                    ExpectNear(path->SampleLocal(path->DistanceAtPoint(s)).Position, Unbaked(*path, s, t), 1e-4f);
            }
        ExpectNear(path->EvaluateLocal(1.0f), Unbaked(*path, edit.Segments - 1, 1.0f), 1e-4f);
    }
}

} // namespace

namespace {
// A point of a template never wakes, so it dies without telling its spline; the spline must still notice.
TEST_F(SplineTest, APointThatNeverWokeDropsOutWhenDestroyed) {
    // Adding the spline under an inert object keeps its points from waking as well.
    auto* path = scene.CreateInert("Template")->AddComponent<Spline>();
    path->SetType(SplineType::Linear);
    path->AddPoints({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_FLOAT_EQ(path->Length(), 3.0f);
    scene.DestroyImmediate(path->GetPoint(2)->gameObject());
    EXPECT_FLOAT_EQ(path->Length(), 1.0f);
    EXPECT_EQ(path->PointCount(), 2);
}

// A hinted sample must be the plain one bit for bit, whatever the hint was left at: walking on, stepping back,
// wrapping round, landing exactly on a sample, and with hints from another spline or none.
TEST_F(SplineTest, AHintedSampleIsThePlainOneWhateverTheHint) {
    Spline* path = Make(SplineType::CatmullRom, true);
    path->AddPoints({{0, 0, 0}, {4, 1, 0}, {5, 0, 6}, {0, 2, 3}, {-2, 0, 1}});
    // Five segments of 4 samples make 20 steps, so the hints 20 and 21 below lie around the end of
    // the samples and 1000 lies far beyond.
    path->SetSamplesPerSegment(4);
    const float length = path->Length();
    std::vector<float> distances;
    // Small steps forward, then larger ones back, then the exact control points, and last jumps
    // that include distances before the start and past the end.
    for (float d = 0; d <= length; d += 0.37f)
        distances.push_back(d);
    for (float d = length; d >= 0; d -= 1.9f)
        distances.push_back(d);
    for (int point = 0; point < path->PointCount(); ++point)
        distances.push_back(path->DistanceAtPoint(point));
    distances.insert(distances.end(), {length, 0.0f, length * 0.5f, -3.0f, length + 3.0f, 0.0f});
    for (size_t start : {size_t{0}, size_t{1}, size_t{7}, size_t{20}, size_t{21}, size_t{1000}}) {
        // One hint variable serves the whole run of distances, so each lookup begins with whatever
        // the one before left in it.
        size_t hint = start;
        for (float distance : distances) {
            SCOPED_TRACE(testing::Message() << "hint from " << start << ", distance " << distance);
            const SplineSample plain = path->Sample(distance);
            const SplineSample hinted = path->Sample(distance, hint);
            // Compared exactly, not within a tolerance: a hint may only speed up the search, never
            // alter the result.
            EXPECT_EQ(hinted.Position, plain.Position);
            EXPECT_EQ(hinted.Tangent, plain.Tangent);
        }
    }
}
} // namespace
