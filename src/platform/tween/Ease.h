#pragma once

namespace Engine {

/// The shape of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1; Back and Elastic overshoot.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The ease a new tween gets unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress for progress t; t is clamped to 0..1 first. A pure function.
float EaseValue(Ease ease, float t);

} // namespace Engine
