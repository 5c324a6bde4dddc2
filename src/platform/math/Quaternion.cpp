#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rows of the rotation matrix that a unit quaternion stands for, with the element names m<row><col>.
struct Matrix3 {
    double m00, m01, m02, m10, m11, m12, m20, m21, m22;
};

Matrix3 ToMatrix(Quaternion q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return {1 - 2 * (y * y + z * z), 2 * (x * y - w * z),     2 * (x * z + w * y),
            2 * (x * y + w * z),     1 - 2 * (x * x + z * z), 2 * (y * z - w * x),
            2 * (x * z - w * y),     2 * (y * z + w * x),     1 - 2 * (x * x + y * y)};
}

// LookRotation for world up: a yaw about Up times a pitch about Right, each built from the half-angle identities
// on the forward as given, so it needs no normalising first. Every unit that walks a path turns like this every
// frame, and this takes two short chains of square roots and one division where the general conversion takes
// four of each in a row.
Quaternion LookRotationUpright(Vector3 forward) {
    const float length = forward.Magnitude();
    if (length < 1e-6f) return Quaternion::Identity();
    // The length of the level part; where the general path would find no right vector, the same fallback.
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (level < 1e-6f * length) return Quaternion::FromToRotation(Vector3::Forward(), forward);
    // Yaw: cos = z / level, sin = x / level. The half angle's larger term comes from the sum that cannot cancel
    // and the smaller one by division, so it stays exact near 0 and near 180 degrees. Written as selections, not
    // branches: a crowd of followers faces every way, and a mispredicted branch costs more than both sides.
    const bool ahead = forward.z >= 0;
    const float major = level + std::fabs(forward.z);
    const float yawInverse = 1.0f / std::sqrt(2.0f * level * major);
    const float yawCos = (ahead ? major : std::fabs(forward.x)) * yawInverse;
    const float yawSin = ahead ? forward.x * yawInverse : std::copysign(major * yawInverse, forward.x);
    // Pitch: cos = level / length (never negative), sin = -y / length, since a positive pitch turns Forward down.
    const float pitchInverse = 1.0f / std::sqrt(2.0f * length * (length + level));
    const float pitchCos = (length + level) * pitchInverse;
    const float pitchSin = -forward.y * pitchInverse;
    // The sign the basis conversion gives: w positive where its trace is, else y, the largest term of an upright
    // look that faces backward; w is never negative here. The trace is z / level + level / length + z / length;
    // times level and length, its sign needs no division.
    const bool tracePositive = forward.z * (length + level) + level * level > 0;
    const float sign = !tracePositive && yawSin * pitchCos < 0 ? -1.0f : 1.0f;
    return {sign * yawCos * pitchSin, sign * yawSin * pitchCos, -sign * yawSin * pitchSin, sign * yawCos * pitchCos};
}

float WrapDegrees(double radians) {
    return Mathf::Repeat(static_cast<float>(radians) * Mathf::Rad2Deg, 360.0f);
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    // For Ry * Rx * Rz the matrix has m12 = -sin(pitch), m02/m22 = tan(yaw), m10/m11 = tan(roll),
    // each of the last two pairs scaled by cos(pitch).
    const Matrix3 m = ToMatrix(Normalized());
    const double cosPitch = std::sqrt(m.m10 * m.m10 + m.m11 * m.m11);
    const double pitch = std::atan2(-m.m12, cosPitch);
    double yaw, roll;
    // Near pitch ±90 yaw and roll turn about the same axis and the pairs above are only noise, so
    // the whole turn goes to yaw; with roll 0 the first and last rows hold its sine and cosine.
    if (cosPitch < 3e-4) {
        yaw = std::atan2(-m.m20, m.m00);
        roll = 0.0;
    } else {
        yaw = std::atan2(m.m02, m.m22);
        roll = std::atan2(m.m10, m.m11);
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const float half = deg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (up == Vector3::Up()) return LookRotationUpright(forward);
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    const Vector3 u = Vector3::Cross(f, r);
    // The matrix whose columns are where Right, Up and Forward end up, read straight off the basis: it is
    // orthonormal to single precision already, so the general conversion's double arithmetic buys nothing, and
    // spline followers turn every frame. Dividing by the largest of the four candidates keeps it accurate.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f, inverse = 1.0f / s;
        q = {(u.z - f.y) * inverse, (f.x - r.z) * inverse, (r.y - u.x) * inverse, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f, inverse = 1.0f / s;
        q = {0.25f * s, (u.x + r.y) * inverse, (f.x + r.z) * inverse, (u.z - f.y) * inverse};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f, inverse = 1.0f / s;
        q = {(u.x + r.y) * inverse, 0.25f * s, (f.y + u.z) * inverse, (f.x - r.z) * inverse};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f, inverse = 1.0f / s;
        q = {(f.x + r.z) * inverse, (f.y + u.z) * inverse, 0.25f * s, (r.y - u.x) * inverse};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) {
        // Opposite directions: any axis at right angles to from gives a shortest turn.
        Vector3 axis = Vector3::Cross(a, Vector3::Right());
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Up());
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The half-angle quaternion, built without trigonometry from the full-angle sine and cosine.
    return Quaternion(c.x, c.y, c.z, 1.0f + dot).Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr < 1e-12f) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion d = Inverse(a.Normalized()) * b.Normalized();
    // atan2 stays exact for small angles, where acos of a dot near 1 loses most digits.
    const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(sine, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) {
        // Nearly equal: the sine below would divide by almost zero, and a straight line is as good.
        return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
            .Normalized();
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).Normalized();
}

Quaternion Quaternion::Nlerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

bool Quaternion::operator==(Quaternion o) const {
    return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f;
}

} // namespace Engine
