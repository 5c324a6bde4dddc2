#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace Engine {

/// The engine's one shared random source. Seedable, so a seeded run repeats exactly.
class Random {
public:
    static void InitState(uint64_t seed);
    /// An integer in [min, max): min included, max excluded; min when max <= min.
    static int Range(int min, int max);
    /// A float between the bounds, both ends reachable, bounds in either order.
    static float Range(float min, float max);
    /// A float in [0, 1], both ends reachable.
    static float Value();
    /// A version 4 GUID: 36 lowercase characters in groups of 8, 4, 4, 4 and 12.
    static std::string NewGuid();
    /// The generator itself, for algorithms that take one.
    static std::mt19937_64& Generator();
};

} // namespace Engine
