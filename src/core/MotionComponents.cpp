/*
 * Starts one endless back-and-forth tween per component on its own transform, where scaling treats
 * Range as an offset and the other two as the end value.
 */
#include "core/MotionComponents.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

void Scaling::Start() {
    // With the default Range an object of scale 1 swings between 1 and 1.2.
    Engine::Tween::LocalScale(transform(), transform()->LocalScale() + Range, Duration)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::OutCubic);
}

void Spring::Start() {
    Engine::Tween::LocalPosition(transform(), Range, Duration)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine);
}

void Swing::Start() {
    Engine::Tween::LocalRotation(transform(), Range, Duration)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine);
}
