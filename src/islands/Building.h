#pragma once
#include "islands/BuildingBase.h"

namespace Tarvik {

/// The concrete building of an island's sites: stands with a 1 s revenue timer and opens its upgrade panel
/// when tapped.
class Building : public BuildingBase {
    ENGINE_COMPONENT(Building, "Tarvik.Building")
public:
    /// Makes the site stand and starts its revenue timer; a site that already stands is left alone.
    void Create();
    /// One revenue cycle: the revenue of the average level into the money, then the figure on the canvas.
    void Cycle();
    /// Shows (or, for the building on show, hides) the upgrade panel.
    void OnTriggered() override;
    /// Refuses a template whose site lacks a track of each type or one of its fittings or branches.
    std::optional<Engine::DataFault> CheckLoadedData() const override;
};

} // namespace Tarvik
