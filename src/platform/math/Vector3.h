#pragma once
#include "platform/math/Math.h"
#include "platform/math/Vector2.h"

#include <cmath>

namespace Engine {

/// A 3D vector or point of plain floats; left-handed, y up, +z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    /// (v.x, v.y, 0).
    static constexpr Vector3 FromXY(Vector2 v) { return {v.x, v.y, 0.0f}; }
    /// Drops z.
    constexpr Vector2 ToXY() const { return {x, y}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction; vectors shorter than 1e-6 give Zero.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length < 1e-6f ? Zero() : Vector3(x / length, y / length, z / length);
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross(Up, Forward) == Right.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// Interpolates from a to b; t is clamped to 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Interpolates from a to b; t outside 0..1 extrapolates.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Steps current toward target by at most maxDelta units, never overshooting.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 diff = target - current;
        const float distance = diff.Magnitude();
        if (distance <= maxDelta || distance == 0.0f) return target;
        return current + diff * (maxDelta / distance);
    }
    /// Unsigned angle between a and b in degrees, 0..180; 0 when either is zero.
    static float Angle(Vector3 a, Vector3 b) {
        // atan2 of sine and cosine stays exact near 0 and 180, where acos of the dot loses precision.
        return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * Mathf::Rad2Deg;
    }
    /// v with its component along normal removed; normal need not be unit, zero normal returns v.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
        const float sqr = normal.SqrMagnitude();
        if (sqr < 1e-12f) return v;
        return v - normal * (Dot(v, normal) / sqr);
    }
    /// v shortened to at most maxLength.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        if (v.SqrMagnitude() <= maxLength * maxLength) return v;
        return v.Normalized() * maxLength;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    /// Exact comparison, component by component.
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace Engine
