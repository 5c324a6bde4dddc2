#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// A test manager for development scenes.
class SingleTest : public MonoSingleton<SingleTest> {
    ENGINE_COMPONENT(SingleTest, "Tarvik.SingleTest")
};

} // namespace Tarvik
