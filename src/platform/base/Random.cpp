#include "platform/base/Random.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {
std::mt19937_64& Source() {
    static std::mt19937_64 source{std::random_device{}()};
    return source;
}
// The seed given to InitState, for the generators kept apart from the source.
std::optional<uint64_t> givenSeed;
int generation = 0;
} // namespace

void Random::InitState(uint64_t seed) {
    Source().seed(seed);
    givenSeed = seed;
    ++generation;
}

uint64_t Random::SeedApart(uint64_t salt) {
    if (!givenSeed) return (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    // SplitMix64 of seed and salt: nearby seeds and salts give unrelated streams.
    uint64_t z = *givenSeed + 0x9E3779B97F4A7C15ull * (salt + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::SeedGeneration() {
    return generation;
}

std::mt19937_64& Random::Generator() {
    return Source();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> draw(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(draw(Source()));
}

float Random::Value() {
    // 2^20 + 1 evenly spaced values from 0 to 1, so both ends can come up.
    constexpr uint64_t steps = 1u << 20;
    std::uniform_int_distribution<uint64_t> draw(0, steps);
    return static_cast<float>(static_cast<double>(draw(Source())) / static_cast<double>(steps));
}

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    float t = Value();
    float value = min + (max - min) * t;
    return std::clamp(value, min, max);
}

std::string Random::NewGuid() {
    std::uniform_int_distribution<int> nibble(0, 15);
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text.push_back('-');
        int value = nibble(Source());
        if (i == 12) value = 4;               // version 4
        if (i == 16) value = 8 | (value & 3); // variant 10xx
        text.push_back(hex[value]);
    }
    return text;
}

} // namespace Engine
