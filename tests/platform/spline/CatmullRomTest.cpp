/*
 * Checks the Catmull-Rom point and tangent functions against known results: the inner control
 * points, the uniform polynomial, a numeric derivative, a straight line and coincident points.
 */
#include "platform/spline/CatmullRom.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The textbook uniform polynomial, to check alpha 0 against.
Vector3 Uniform(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

TEST(CatmullRomTest, PassesThroughItsInnerPointsForEveryAlpha) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(4, 2, 1), p3(5, 0, 3);
    for (float alpha : {0.0f, 0.5f, 1.0f}) {
        ExpectNear(CatmullRomPoint(p0, p1, p2, p3, 0.0f, alpha), p1);
        ExpectNear(CatmullRomPoint(p0, p1, p2, p3, 1.0f, alpha), p2);
    }
}

TEST(CatmullRomTest, UniformMatchesTheClassicPolynomialAndTangentIsItsDerivative) {
    const Vector3 p0(-1, 0, 0), p1(0, 0, 0), p2(1, 3, 0), p3(5, 3, 2);
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
        ExpectNear(CatmullRomPoint(p0, p1, p2, p3, t, 0.0f), Uniform(p0, p1, p2, p3, t));
        // A central difference over 2h. Dividing by 0.002 magnifies float rounding 500 times,
        // hence the wider tolerance for the tangent.
        constexpr float h = 1e-3f;
        const Vector3 numeric =
            (CatmullRomPoint(p0, p1, p2, p3, t + h) - CatmullRomPoint(p0, p1, p2, p3, t - h)) / (2.0f * h);
        ExpectNear(CatmullRomTangent(p0, p1, p2, p3, t), numeric, 2e-2f);
    }
}

TEST(CatmullRomTest, EvenlySpacedCollinearPointsGiveAStraightEvenLine) {
    // With neighbours one unit apart the parameter maps straight to distance, so t = 0.3 gives x =
    // 1.3.
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f})
        ExpectNear(CatmullRomPoint({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, t), {1.0f + t, 0, 0});
}

TEST(CatmullRomTest, CoincidentPointsGiveFiniteValues) {
    const Vector3 a(1, 1, 1), b(2, 1, 1);
    struct Case {
        Vector3 p0, p1, p2, p3;
    };
    // Coincident neighbours make knot intervals of zero length, which a plain division would turn
    // into NaN. The cases put them on the outer segments, on the inner one, and on all three at
    // once.
    const Case cases[] = {{a, a, a, a}, {a, a, b, b}, {a, a, a, b}, {a, b, b, b}, {b, a, a, b}};
    for (const Case& c : cases)
        for (float t : {0.0f, 0.5f, 1.0f}) {
            EXPECT_TRUE(Finite(CatmullRomPoint(c.p0, c.p1, c.p2, c.p3, t)));
            EXPECT_TRUE(Finite(CatmullRomTangent(c.p0, c.p1, c.p2, c.p3, t)));
        }
    ExpectNear(CatmullRomPoint(b, a, a, b, 0.5f), a); // a segment of no length stays at its point
}
