/*
 * Keeps one generator for random enum picks and reseeds it lazily.
 */
#include "core/EnumTools.h"

#include "platform/base/Random.h"

namespace Tarvik {

std::mt19937& EnumTools::Detail::Generator() {
    static std::mt19937 generator;
    static int seededAt = -1;
    // Compared on each call, so an engine reseed restarts this sequence at the next draw.
    if (seededAt != Engine::Random::SeedGeneration()) {
        seededAt = Engine::Random::SeedGeneration();
        generator.seed(static_cast<std::mt19937::result_type>(Engine::Random::SeedApart(0xE1)));
    }
    return generator;
}

} // namespace Tarvik
