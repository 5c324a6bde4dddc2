#include "platform/spline/CatmullRomSegment.h"

#include <cmath>

namespace Engine {

namespace {

// Knot spacings below this count as coincident points; dividing by them would blow up.
constexpr float MinSpacing = 1e-4f;

float Spacing(Vector3 a, Vector3 b, float alpha) {
    const float sqr = (b - a).SqrMagnitude();
    // |b - a|^alpha, from the squared length so the common centripetal case needs no square root first.
    if (alpha == 0.5f) return std::sqrt(std::sqrt(sqr));
    // Uniform spacing ignores distances, but coincident points still count as a segment of no length.
    if (alpha == 0.0f) return sqr > 0.0f ? 1.0f : 0.0f;
    return std::pow(sqr, alpha * 0.5f);
}

} // namespace

CatmullRomSegment::CatmullRomSegment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float alpha) {
    // The segment as a Hermite curve from p1 to p2: the end tangents carry the non-uniform knot spacing, which
    // gives the same curve as the pyramid of interpolations with far less work per point.
    Vector3 m1, m2;
    const float t12 = Spacing(p1, p2, alpha);
    if (t12 >= MinSpacing) {
        float t01 = Spacing(p0, p1, alpha);
        float t23 = Spacing(p2, p3, alpha);
        if (t01 < MinSpacing) t01 = t12;
        if (t23 < MinSpacing) t23 = t12;
        const Vector3 chord = p2 - p1;
        m1 = chord + ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12)) * t12;
        m2 = chord + ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23)) * t12;
    }
    // Otherwise the segment has no length: it stays at its point instead of bulging out toward its neighbours.
    // The Hermite basis gathered by powers of t.
    _a = (p1 - p2) * 2.0f + m1 + m2;
    _b = (p2 - p1) * 3.0f - m1 * 2.0f - m2;
    _c = m1;
    _d = p1;
}

CatmullRomSegment CatmullRomSegment::Line(Vector3 start, Vector3 end) {
    CatmullRomSegment segment;
    segment._c = end - start;
    segment._d = start;
    return segment;
}

} // namespace Engine
