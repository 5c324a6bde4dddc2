#pragma once
#include "platform/math/Vector3.h"

#include <cmath>

namespace Engine {

/// A rotation as a unit quaternion (x, y, z, w). Angles are degrees; left-handed, y up, +z forward,
/// so a positive angle about Up turns Forward toward Right.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Roll z about Forward first, then pitch x about Right, then yaw y about Up (degrees):
    /// AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    /// The angles that Euler() turns back into this rotation, each in [0, 360). At pitch ±90 the roll
    /// is folded into the yaw and returned as 0.
    Vector3 EulerAngles() const;

    /// Rotation by deg degrees about axis (need not be unit; a zero axis gives Identity).
    static Quaternion AngleAxis(float deg, Vector3 axis);
    /// Rotation that turns Forward to forward and keeps Up as close to up as it can. A zero forward
    /// gives Identity; an up parallel to forward falls back to the shortest turn from Forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// Shortest rotation turning the direction from into the direction to; zero vectors give Identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// The reverse rotation (conjugate over squared length).
    static Quaternion Inverse(Quaternion q);
    /// Unit length copy; a near-zero quaternion gives Identity.
    Quaternion Normalized() const {
        const float length = std::sqrt(Dot(*this, *this));
        if (length < 1e-6f) return Identity();
        return {x / length, y / length, z / length, w / length};
    }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Smallest angle in degrees, 0..180, that turns rotation a into rotation b.
    static float Angle(Quaternion a, Quaternion b);

    /// Spherical interpolation the short way round; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation the short way round; t outside 0..1 extrapolates.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation the short way round: cheaper than Slerp, not constant speed;
    /// t is clamped to 0..1.
    static Quaternion Nlerp(Quaternion a, Quaternion b, float t);
    /// Turns from toward to by at most maxDegrees, never overshooting.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// Applies rhs first, then this.
    constexpr Quaternion operator*(Quaternion rhs) const {
        return {w * rhs.x + x * rhs.w + y * rhs.z - z * rhs.y, w * rhs.y - x * rhs.z + y * rhs.w + z * rhs.x,
                w * rhs.z + x * rhs.y - y * rhs.x + z * rhs.w, w * rhs.w - x * rhs.x - y * rhs.y - z * rhs.z};
    }
    /// Rotates the point v (q v q^-1); this must be unit length.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 t = CrossOf(axis, v) * 2.0f;
        return v + t * w + CrossOf(axis, t);
    }
    /// True when both describe the same rotation: |dot| within 1e-6 of 1 (so q and -q are equal).
    bool operator==(Quaternion o) const;
    bool operator!=(Quaternion o) const { return !(*this == o); }

private:
    static constexpr Vector3 CrossOf(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

} // namespace Engine
