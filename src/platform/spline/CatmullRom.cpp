#include "platform/spline/CatmullRom.h"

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

// The segment as a Hermite curve from p1 to p2: the end tangents carry the non-uniform knot spacing, which
// gives the same curve as the pyramid of interpolations with far less work per point.
void Tangents(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float alpha, Vector3& m1, Vector3& m2) {
    const float t12 = Spacing(p1, p2, alpha);
    if (t12 < MinSpacing) {
        // The segment has no length: it stays at its point instead of bulging out toward its neighbours.
        m1 = m2 = Vector3::Zero();
        return;
    }
    float t01 = Spacing(p0, p1, alpha);
    float t23 = Spacing(p2, p3, alpha);
    if (t01 < MinSpacing) t01 = t12;
    if (t23 < MinSpacing) t23 = t12;
    const Vector3 chord = p2 - p1;
    m1 = chord + ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12)) * t12;
    m2 = chord + ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23)) * t12;
}

} // namespace

Vector3 CatmullRomPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha) {
    Vector3 m1, m2;
    Tangents(p0, p1, p2, p3, alpha, m1, m2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p1 * (2.0f * t3 - 3.0f * t2 + 1.0f) + m1 * (t3 - 2.0f * t2 + t) + p2 * (-2.0f * t3 + 3.0f * t2) +
           m2 * (t3 - t2);
}

void CatmullRomPointAndTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha, Vector3& point,
                               Vector3& tangent) {
    Vector3 m1, m2;
    Tangents(p0, p1, p2, p3, alpha, m1, m2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    point = p1 * (2.0f * t3 - 3.0f * t2 + 1.0f) + m1 * (t3 - 2.0f * t2 + t) + p2 * (-2.0f * t3 + 3.0f * t2) +
            m2 * (t3 - t2);
    tangent = p1 * (6.0f * t2 - 6.0f * t) + m1 * (3.0f * t2 - 4.0f * t + 1.0f) + p2 * (-6.0f * t2 + 6.0f * t) +
              m2 * (3.0f * t2 - 2.0f * t);
}

Vector3 CatmullRomTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha) {
    Vector3 m1, m2;
    Tangents(p0, p1, p2, p3, alpha, m1, m2);
    const float t2 = t * t;
    return p1 * (6.0f * t2 - 6.0f * t) + m1 * (3.0f * t2 - 4.0f * t + 1.0f) + p2 * (-6.0f * t2 + 6.0f * t) +
           m2 * (3.0f * t2 - 2.0f * t);
}

} // namespace Engine
