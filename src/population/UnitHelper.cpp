/*
 * Varies the speed of units over time through repeating timers and supplies start points around
 * the island. The timers draw a fresh speed at each tick and write it straight to the animator or
 * controller, so it replaces a speed set in between.
 */
#include "population/UnitHelper.h"

#include "core/LoopTimer.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Random.h"
#include "platform/spline/SplineController.h"
#include "population/UnitBases.h"

#include <cmath>

namespace Tarvik {

void UnitHelper::CreateRandomSpeedForAnimator(float interval, AnimationBase& animationBase,
                                              Engine::SplineController& splineController) {
    // The timer outlives this call, so it captures Refs and tests each one at every tick instead
    // of keeping the plain references.
    Engine::Ref<AnimationBase> animation = &animationBase;
    Engine::Ref<Engine::SplineController> controller = &splineController;
    LoopTimer(interval, [animation, controller] {
        const float s = Engine::Random::Range(0.5f, 1.0f);
        if (animation) animation->SetSpeed(s);
        // Both speeds come from the same draw, so the animation keeps pace with the movement: s =
        // 0.75 gives the controller 1.5.
        if (controller) controller->Speed = 2 * s;
    });
}

void UnitHelper::CreateRandomSpeedForSplineController(Engine::Vector2 intervalRange, Engine::Vector2 speedRange,
                                                      Engine::SplineController& splineController) {
    const float interval = Engine::Random::Range(intervalRange.x, intervalRange.y);
    Engine::Ref<Engine::SplineController> controller = &splineController;
    LoopTimer(interval, [controller, speedRange] {
        const float speed = Engine::Random::Range(speedRange.x, speedRange.y);
        if (controller) controller->Speed = speed;
    });
}

Engine::Vector3 UnitHelper::GetAnyPosByMapRadius(float plusY) {
    float x = Engine::Random::Range(-1.0f, 1.0f);
    float z = Engine::Random::Range(-1.0f, 1.0f);
    const float length = std::sqrt(x * x + z * z);
    // Guards the division against a draw at or next to the centre. Otherwise x = 0.3 and z = 0.4
    // have length 0.5 and become 0.6 and 0.8; with radius 50 and plusY 100 the point is (30, 100,
    // 40).
    if (length > 0.00001f) {
        x /= length;
        z /= length;
    } else {
        x = z = 0;
    }
    Map* map = MapManager()->CurrentMap.Get();
    const float radius = map ? map->Radius() : 0.0f;
    return {x * radius, plusY, z * radius};
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UnitHelper)
