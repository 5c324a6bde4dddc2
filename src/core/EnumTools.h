#pragma once
#include "platform/scene/Reflection.h"

#include <random>

namespace Tarvik {

/// Random values of enumerations named with ENGINE_ENUM_NAMES.
namespace EnumTools {
namespace Detail {
/// The generator of EnumTools alone: seeded from the same --seed as the engine's source (Random::SeedApart), or
/// from the system's entropy without one, and seeded again whenever the engine's source is.
std::mt19937& Generator();
} // namespace Detail

/// One of the enumeration's declared values, chosen uniformly. It draws from a generator of its own, so it leaves
/// the engine's source alone; every value can appear and a seeded run repeats.
template <class E> E GetRandomEnumValue() {
    const Engine::EnumTable& values = EngineEnumNames(static_cast<E*>(nullptr));
    std::uniform_int_distribution<size_t> draw(0, values.size() - 1);
    return static_cast<E>(values[draw(Detail::Generator())].Value);
}
} // namespace EnumTools

} // namespace Tarvik
