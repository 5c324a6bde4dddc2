#pragma once
#include "platform/scene/Reflection.h"

#include <cstdint>

namespace Tarvik {

/// The value of a unit animator's integer parameter "Index"; what each shows is the template's.
enum class AnimationType : std::int32_t { Idle = 0, Walking = 1, Sitting = 2 };
ENGINE_ENUM_NAMES(AnimationType, {{AnimationType::Idle, "Idle"},
                                  {AnimationType::Walking, "Walking"},
                                  {AnimationType::Sitting, "Sitting"}})

} // namespace Tarvik
