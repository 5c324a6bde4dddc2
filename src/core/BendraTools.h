#pragma once
#include "platform/base/Random.h"
#include "platform/spline/Spline.h"

#include <cassert>

namespace Tarvik {

/// Helpers over splines.
namespace BendraTools {
/// The point at a random relative position (both ends possible) of the spline, in its own local space.
inline Engine::Vector3 GetRandomPosFromSpline(const Engine::Spline* bendraSpline) {
    assert(bendraSpline && "BendraTools::GetRandomPosFromSpline needs a spline; test the handle before calling");
    return bendraSpline->EvaluateLocal(Engine::Random::Range(0.0f, 1.0f));
}
} // namespace BendraTools

} // namespace Tarvik
