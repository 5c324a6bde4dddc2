#pragma once
#include "platform/scene/Reflection.h"

#include <random>

namespace Tarvik {

/// Random values of enumerations named with ENGINE_ENUM_NAMES.
namespace EnumTools {
namespace Detail {
/// The generator of EnumTools alone, seeded once from the system's entropy.
std::mt19937& Generator();
} // namespace Detail

/// One of the enumeration's declared values, chosen uniformly. It draws from a generator of its own, seeded
/// once from the system's entropy, so it leaves the engine's seeded source alone and every value can appear.
template <class E> E GetRandomEnumValue() {
    const Engine::EnumTable& values = EngineEnumNames(static_cast<E*>(nullptr));
    std::uniform_int_distribution<size_t> draw(0, values.size() - 1);
    return static_cast<E>(values[draw(Detail::Generator())].Value);
}
} // namespace EnumTools

} // namespace Tarvik
