#pragma once
#include "platform/math/Vector3.h"

namespace Engine {

/// One segment of a curve as a cubic in t (0 at its start, 1 at its end), worked out once from its control points
/// so that a point costs three multiply-adds per axis. A value type; a spline keeps one per segment when it bakes.
class CatmullRomSegment {
public:
    /// A segment that stays at the origin.
    CatmullRomSegment() = default;
    /// The Catmull-Rom segment from p1 to p2 with p0 and p3 as the neighbours; alpha as in CatmullRomPoint.
    CatmullRomSegment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float alpha = 0.5f);
    /// The straight segment from start to end at constant speed.
    static CatmullRomSegment Line(Vector3 start, Vector3 end);

    /// The point at t; t outside 0..1 extends the cubic.
    Vector3 Point(float t) const { return ((_a * t + _b) * t + _c) * t + _d; }
    /// The derivative by t at t (not normalised; zero on a segment of no length).
    Vector3 Derivative(float t) const { return (_a * (3.0f * t) + _b * 2.0f) * t + _c; }

private:
    // Point(t) = a t^3 + b t^2 + c t + d.
    Vector3 _a{}, _b{}, _c{}, _d{};
};

} // namespace Engine
