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

Quaternion FromMatrix(const Matrix3& m) {
    // Dividing by the largest of the four candidates keeps the result accurate for every rotation.
    const double trace = m.m00 + m.m11 + m.m22;
    double x, y, z, w;
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m.m21 - m.m12) / s;
        y = (m.m02 - m.m20) / s;
        z = (m.m10 - m.m01) / s;
    } else if (m.m00 > m.m11 && m.m00 > m.m22) {
        const double s = std::sqrt(1.0 + m.m00 - m.m11 - m.m22) * 2.0;
        w = (m.m21 - m.m12) / s;
        x = 0.25 * s;
        y = (m.m01 + m.m10) / s;
        z = (m.m02 + m.m20) / s;
    } else if (m.m11 > m.m22) {
        const double s = std::sqrt(1.0 + m.m11 - m.m00 - m.m22) * 2.0;
        w = (m.m02 - m.m20) / s;
        x = (m.m01 + m.m10) / s;
        y = 0.25 * s;
        z = (m.m12 + m.m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m.m22 - m.m00 - m.m11) * 2.0;
        w = (m.m10 - m.m01) / s;
        x = (m.m02 + m.m20) / s;
        y = (m.m12 + m.m21) / s;
        z = 0.25 * s;
    }
    return Quaternion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w))
        .Normalized();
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
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    const Vector3 u = Vector3::Cross(f, r);
    // Columns are where Right, Up and Forward end up.
    return FromMatrix({r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z});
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

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) return Identity();
    return {x / length, y / length, z / length, w / length};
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
