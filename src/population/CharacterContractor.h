#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Makes characters through its sub-contractors.
class CharacterContractor : public MonoSingleton<CharacterContractor> {
    ENGINE_COMPONENT(CharacterContractor, "Tarvik.CharacterContractor")
};

} // namespace Tarvik
