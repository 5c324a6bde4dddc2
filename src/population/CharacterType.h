#pragma once
#include "platform/scene/Reflection.h"

#include <cstdint>

namespace Tarvik {

/// The ten character looks; a value is only drawn and used as the key of a look's material.
enum class CharacterType : std::int32_t {
    Look0 = 0,
    Look1 = 1,
    Look2 = 2,
    Look3 = 3,
    Look4 = 4,
    Look5 = 5,
    Look6 = 6,
    Look7 = 7,
    Look8 = 8,
    Look9 = 9,
};
ENGINE_ENUM_NAMES(CharacterType, {{CharacterType::Look0, "Look0"},
                                  {CharacterType::Look1, "Look1"},
                                  {CharacterType::Look2, "Look2"},
                                  {CharacterType::Look3, "Look3"},
                                  {CharacterType::Look4, "Look4"},
                                  {CharacterType::Look5, "Look5"},
                                  {CharacterType::Look6, "Look6"},
                                  {CharacterType::Look7, "Look7"},
                                  {CharacterType::Look8, "Look8"},
                                  {CharacterType::Look9, "Look9"}})

} // namespace Tarvik
