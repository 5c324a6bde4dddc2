#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Makes animals.
class AnimalContractor : public MonoSingleton<AnimalContractor> {
    ENGINE_COMPONENT(AnimalContractor, "Tarvik.AnimalContractor")
};

} // namespace Tarvik
