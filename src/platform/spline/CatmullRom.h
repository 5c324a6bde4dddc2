#pragma once
#include "platform/math/Vector3.h"

namespace Engine {

/// The point at t (0..1) of the Catmull-Rom segment from p1 to p2, with p0 and p3 as the neighbours. alpha 0.5 is
/// centripetal (no cusps or loops), 0 uniform, 1 chordal. Coincident points give finite results. A pure function.
Vector3 CatmullRomPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha = 0.5f);

/// The derivative by t of CatmullRomPoint at t (not normalised; zero on a segment of coincident points).
Vector3 CatmullRomTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha = 0.5f);

/// Both of the above at once, for the price of one.
void CatmullRomPointAndTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float alpha, Vector3& point,
                               Vector3& tangent);

} // namespace Engine
