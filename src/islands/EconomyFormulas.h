#pragma once
#include <cstdint>

namespace Tarvik {

/// The game's price and revenue formulas as pure functions; CalculationManager and the tests call them.
/// Every result is a 32-bit int; sums and products that could pass its range saturate instead of wrapping.
namespace EconomyFormulas {

/// Revenue of one cycle at an upgrade level, worked out in single precision exactly as the game always has
/// (level 4 pays 499, not 500).
std::int32_t CycleRevenue(std::int32_t upgradeCounter, std::int32_t baseRev = 10000);
/// Price of the next level of a track at this level: the cycle revenue times the multiplier, truncated.
std::int32_t UpgradeCost(std::int32_t upgradeCounter, float upgradeMult = 12.0f);
/// Price of the next building when buildingIndex buildings stand: 51,000 per building.
std::int32_t BuildingCost(std::int32_t buildingIndex);
/// The next-island threshold: the island's site count times the cost per site.
std::int32_t MapCost(std::int32_t buildingAmount, std::int32_t costPerBuilding = 600000);
/// a + b clamped to the 32-bit range.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
/// a - b clamped to the 32-bit range.
std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b);
/// a x b clamped to the 32-bit range.
std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b);

} // namespace EconomyFormulas
} // namespace Tarvik
