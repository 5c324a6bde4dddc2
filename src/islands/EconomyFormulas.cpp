/*
 * Works out prices and revenues in two ways: the whole-number formulas widen to 64 bits and clamp
 * back, while the cycle formulas multiply in single precision and truncate. Upgrade prices are
 * built on the truncated cycle revenue, so a change to its rounding moves them too. No state is
 * kept between calls.
 */
#include "islands/EconomyFormulas.h"

#include <algorithm>
#include <limits>

namespace Tarvik::EconomyFormulas {
namespace {
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Truncates toward zero, saturating where a float lies outside the int range.
std::int32_t Truncate(float value) {
    // Negated so that NaN also ends here; casting NaN to an int is undefined.
    if (!(value > -2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
    // The int maximum has no exact float, so the bound is the next power of two.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
} // namespace

std::int32_t CycleRevenue(std::int32_t upgradeCounter, std::int32_t baseRev) {
    // Each step is stored in a float on purpose: the rounding after every product is what players are paid.
    float factor = static_cast<float>(static_cast<std::int64_t>(upgradeCounter) + 1);
    factor = factor * 0.01f;
    factor = factor * static_cast<float>(baseRev);
    return Truncate(factor);
}

std::int32_t UpgradeCost(std::int32_t upgradeCounter, float upgradeMult) {
    // The truncated revenue is what gets multiplied: level 4 costs 499 x 12 = 5988, not 6000.
    const float cost = static_cast<float>(CycleRevenue(upgradeCounter)) * upgradeMult;
    return Truncate(cost);
}

std::int32_t BuildingCost(std::int32_t buildingIndex) {
    // Widened before the 1 is added, so a huge index saturates; index 2 gives 153,000.
    return Clamp32(51000 * (static_cast<std::int64_t>(buildingIndex) + 1));
}

std::int32_t MapCost(std::int32_t buildingAmount, std::int32_t costPerBuilding) {
    return SaturatingMultiply(buildingAmount, costPerBuilding);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return Clamp32(static_cast<std::int64_t>(a) + b);
}

std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) {
    return Clamp32(static_cast<std::int64_t>(a) - b);
}

std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b) {
    return Clamp32(static_cast<std::int64_t>(a) * b);
}

} // namespace Tarvik::EconomyFormulas
