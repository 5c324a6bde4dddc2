#pragma once
#include <cassert>
#include <cmath>
#include <limits>

namespace Engine::Mathf {

/// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;
/// The smallest float step above 1 (FLT_EPSILON).
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Interpolates from a to b; t is clamped to 0..1.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Interpolates from a to b; t outside 0..1 extrapolates.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

/// Steps current toward target by at most maxDelta, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if (std::fabs(diff) <= maxDelta) return target;
    return current + (diff > 0.0f ? maxDelta : -maxDelta);
}

/// True when a and b differ by no more than float rounding (relative for large values).
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <= std::fmax(1e-6f * scale, Epsilon * 8.0f);
}

/// Wraps t into [0, length); length must be positive.
inline float Repeat(float t, float length) {
    assert(length > 0.0f && "Mathf::Repeat needs a positive length");
    float r = std::fmod(t, length);
    if (r < 0.0f) r += length;
    // A tiny negative t plus length rounds to length itself, which is outside the range.
    if (r >= length) r = 0.0f;
    return r;
}

/// Bounces t back and forth in [0, length]; length must be positive.
inline float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

/// Shortest signed difference target - current in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

/// Interpolates from `from` to `to` with ease-in and ease-out; t is clamped to 0..1.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

/// Largest integer not above value; value must fit in an int.
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
/// Nearest integer, halves away from zero; value must fit in an int.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lround(value));
}
/// Moves current toward target like a critically damped spring that reaches it in about smoothTime seconds;
/// velocity is the spring's running speed, kept by the caller between calls. maxSpeed caps the speed; an
/// infinite one leaves it free. Never overshoots the target.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float step = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * step) * decay;
    float output = goal + (change + step) * decay;
    // A frame long enough to carry the spring past the target stops it there instead.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

/// False for NaN and infinities.
inline bool IsValidFloat(float value) {
    return std::isfinite(value);
}

} // namespace Engine::Mathf
