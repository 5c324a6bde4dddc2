#pragma once
#include "platform/scene/Reflection.h"

namespace Tarvik {

/// The sound effects; a clip's file name is the value's name.
enum class SfxEnum { Click = 0, Coins = 1, Dog = 2, FindLamp = 3 };
ENGINE_ENUM_NAMES(SfxEnum, {{SfxEnum::Click, "Click"},
                            {SfxEnum::Coins, "Coins"},
                            {SfxEnum::Dog, "Dog"},
                            {SfxEnum::FindLamp, "FindLamp"}})

} // namespace Tarvik
