/*
 * Provides 2D arithmetic on plain values: the operators and static helpers return new vectors, and
 * only the compound assignments change their object. Length-based helpers build on SqrMagnitude,
 * and nothing here checks for overflow or NaN.
 */
#pragma once
#include "platform/math/Math.h"

#include <cmath>

namespace Engine {

/// A 2D vector or point of plain floats.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    // Skips the square root, so it is enough for comparing lengths, provided the other side is
    // squared too.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction; vectors shorter than 1e-6 give Zero.
    Vector2 Normalized() const {
        // (3, 4) has length 5 and becomes (0.6, 0.8); the cutoff keeps a zero vector from being
        // divided by zero.
        const float length = Magnitude();
        return length < 1e-6f ? Zero() : Vector2(x / length, y / length);
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    /// Interpolates from a to b; t is clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping first means t = 1.5 ends at b rather than half the distance past it.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: at run time a zero s yields infinities or NaN, so callers must
    // rule it out.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    /// Exact comparison, component by component.
    constexpr bool operator==(const Vector2&) const = default;
};

// The member operator only accepts the vector on the left; this allows 2.0f * v as well.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace Engine
