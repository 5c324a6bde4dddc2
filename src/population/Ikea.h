#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Makes tables with chairs.
class Ikea : public MonoSingleton<Ikea> {
    ENGINE_COMPONENT(Ikea, "Tarvik.Ikea")
};

} // namespace Tarvik
