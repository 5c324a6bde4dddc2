#pragma once
#include "islands/BuildingCategoryType.h"
#include "islands/BuildingType.h"
#include "platform/math/Color.h"
#include "population/VisualUpgradeType.h"

#include <string>
#include <vector>

/// The declarative description of the islands the generator writes.
namespace IslandPlan {

/// One building site.
struct Site {
    Tarvik::BuildingType Type;
    Tarvik::BuildingCategoryType Category;
    /// Ground centre, in the island's space.
    float X, Z;
    /// Width, height and depth of the building's model.
    float Width, Height, Depth;
};

/// One island template.
struct Island {
    /// "Map0": the template's root name, file name and the prefix of every id.
    std::string Name;
    /// Half size of the island: the camera square runs from -HalfSize to HalfSize.
    float HalfSize;
    std::vector<Site> Sites;
    /// One island-wide branch per building Index, in Index order (building-free kinds only).
    std::vector<std::vector<Tarvik::VisualUpgradeType>> IslandBranches;
    /// Material of the ground plate.
    std::string GroundMaterial;
    /// Icon colours of the next-island panel.
    Engine::Color IconFill, IconOutline;
};

/// Every island, in island-index order.
const std::vector<Island>& Islands();

/// Table points of a site: shops seat more guests.
int UpgradePointCount(const Site& site);

/// The unit entries of a site's branch of upgrade index k (0 to 4).
std::vector<Tarvik::VisualUpgradeType> BuildingBranch(const Site& site, int k);

} // namespace IslandPlan
