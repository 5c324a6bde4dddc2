#pragma once
#include "core/MonoSingleton.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {
class SplineController;
}

namespace Tarvik {

class AnimationBase;

/// The units' random speed timers and their random points around the island. Main thread only.
class UnitHelper : public MonoSingleton<UnitHelper> {
    ENGINE_COMPONENT(UnitHelper, "Tarvik.UnitHelper")
public:
    /// Every interval seconds: animator speed s in [0.5, 1] and controller speed 2 s. The first change comes one
    /// interval after the call. Lives until the island's timers are cancelled.
    void CreateRandomSpeedForAnimator(float interval, AnimationBase& animationBase,
                                      Engine::SplineController& splineController);
    /// One interval drawn once in intervalRange; after each, a controller speed drawn in speedRange.
    void CreateRandomSpeedForSplineController(Engine::Vector2 intervalRange, Engine::Vector2 speedRange,
                                              Engine::SplineController& splineController);
    /// A point at height plusY on the circle of the island's Radius around the world origin, its direction a
    /// point of the square [-1, 1]² normalised (the origin itself in the degenerate case).
    Engine::Vector3 GetAnyPosByMapRadius(float plusY);
};

} // namespace Tarvik
