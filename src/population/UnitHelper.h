#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Helpers shared by the units.
class UnitHelper : public MonoSingleton<UnitHelper> {
    ENGINE_COMPONENT(UnitHelper, "Tarvik.UnitHelper")
};

} // namespace Tarvik
