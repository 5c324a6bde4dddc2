#pragma once
#include "platform/base/Random.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Tarvik {

/// Distance tests and random values around vectors.
namespace VectorTools {
/// The distance between the points is strictly below distance.
inline bool Near(Engine::Vector3 one, Engine::Vector3 two, float distance) {
    return Engine::Vector3::Distance(one, two) < distance;
}
/// A float draw between x and y, both ends possible.
inline float Random(Engine::Vector2 vector2) {
    return Engine::Random::Range(vector2.x, vector2.y);
}
/// One draw r in [-range, range] added to both x and z.
inline Engine::Vector3 RandomXZ(Engine::Vector3 vector3, float range) {
    float r = Engine::Random::Range(-range, range);
    return {vector3.x + r, vector3.y, vector3.z + r};
}
} // namespace VectorTools

} // namespace Tarvik
