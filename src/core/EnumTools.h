#pragma once
#include "platform/engine/Reflection.h"

#include <random>

namespace Tarvik {

/// Random values of enumerations named with ENGINE_ENUM_NAMES.
class EnumTools {
public:
    /// One of the enumeration's declared values, chosen uniformly. It draws from a generator of its own, so it
    /// leaves the engine's source alone; that generator is seeded from the same --seed (Random::SeedApart), or
    /// from the system's entropy without one, so every value can appear and a seeded run repeats.
    template <class E> static E GetRandomEnumValue() {
        const Engine::EnumTable& values = EngineEnumNames(static_cast<E*>(nullptr));
        std::uniform_int_distribution<size_t> draw(0, values.size() - 1);
        return static_cast<E>(values[draw(Generator())].Value);
    }

private:
    static std::mt19937& Generator();
};

} // namespace Tarvik
