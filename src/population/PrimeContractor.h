#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The single entry point that makes a unit of any kind.
class PrimeContractor : public MonoSingleton<PrimeContractor> {
    ENGINE_COMPONENT(PrimeContractor, "Tarvik.PrimeContractor")
};

} // namespace Tarvik
