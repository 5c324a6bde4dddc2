#pragma once
#include "core/MonoSingleton.h"

#include <cstdint>
#include <set>
#include <string>

namespace Tarvik {

/// The price and revenue formulas, over the balance constants; it keeps no state of the game. Its preview
/// fields show the formulas' results in the editor only. Main thread only.
class CalculationManager : public MonoSingleton<CalculationManager> {
    ENGINE_COMPONENT(CalculationManager, "Tarvik.CalculationManager")
public:
    /// Revenue of one cycle at this level (level 4 pays 499).
    std::int32_t CycleRevenue(std::int32_t upgradeCounter) const;
    /// Price of the next level of a track at this level: 12 x the cycle revenue.
    std::int32_t UpgradeCost(std::int32_t upgradeCounter) const;
    /// Price of the next building when buildingIndex buildings stand: 51,000 x (buildingIndex + 1).
    std::int32_t BuildingCost(std::int32_t buildingIndex) const;
    /// Threshold of the next island from island mapIndex: its site count x 600,000. An index with no data
    /// asset falls back, with one error line, to the site count of the island on show.
    std::int32_t MapCost(std::int32_t mapIndex);

    /// Editor-only preview inputs (sliders): ignored, BuildingCost, CycleRevenue and UpgradeCost, MapCost.
    std::int32_t _buildingAmount = 1;
    std::int32_t _buildingIndex = 0;
    std::int32_t _upgradeCounter = 0;
    std::int32_t _levelCounter = 0;
    /// Editor-only preview results, abbreviated; an input with no result gives an empty text.
    std::string _CycleRevenue;
    std::string _UpgradeCost;
    std::string _BuildingCost;
    std::string _MapCost;

    /// Fills the preview results from the preview inputs.
    void OnValidate() override;
    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    /// An ease-out curve from 0.2 at 0 to 1 at 1; nothing uses it.
    static float Evaluate(float x);

    std::set<std::int32_t> _reportedMapIndexes;
};

} // namespace Tarvik
