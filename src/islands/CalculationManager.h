#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The price and revenue formulas.
class CalculationManager : public MonoSingleton<CalculationManager> {
    ENGINE_COMPONENT(CalculationManager, "Tarvik.CalculationManager")
};

} // namespace Tarvik
