#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace Engine {

/// The engine's one shared random source. Seedable, so a seeded run repeats exactly; unseeded it starts from the
/// system's entropy. Main thread only.
class Random {
public:
    /// Seeds the source, and every generator kept apart from it (see SeedApart).
    static void InitState(uint64_t seed);
    /// A seed for a generator that is kept apart from this source on purpose, so its draws never shift this
    /// source's sequence: derived from the InitState seed and salt (one salt per generator), or from the
    /// system's entropy when no seed was given.
    static uint64_t SeedApart(uint64_t salt);
    /// Changes with every InitState, so a generator kept apart knows when to take a new seed.
    static int SeedGeneration();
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
