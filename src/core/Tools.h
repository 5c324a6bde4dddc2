#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// An empty manager.
class Tools : public MonoSingleton<Tools> {
    ENGINE_COMPONENT(Tools, "Tarvik.Tools")
};

} // namespace Tarvik
