/*
 * Evaluates a single Catmull-Rom segment on demand: each call works out the cubic from the four
 * points, uses it and drops it.
 */
#include "platform/spline/CatmullRom.h"

#include "platform/spline/CatmullRomSegment.h"

namespace Engine {

Vector3 CatmullRomPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha) {
    return CatmullRomSegment(p0, p1, p2, p3, alpha).Point(t);
}

void CatmullRomPointAndTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha, Vector3& point,
                               Vector3& tangent) {
    // Built once for both results; the control points came by value, so writing point cannot
    // disturb tangent.
    const CatmullRomSegment segment(p0, p1, p2, p3, alpha);
    point = segment.Point(t);
    tangent = segment.Derivative(t);
}

Vector3 CatmullRomTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha) {
    return CatmullRomSegment(p0, p1, p2, p3, alpha).Derivative(t);
}

} // namespace Engine
