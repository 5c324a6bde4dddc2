#pragma once
#include "SceneryMeshes.h"
#include "islands/BuildingCategoryType.h"
#include "islands/BuildingType.h"
#include "platform/math/Color.h"
#include "population/VisualUpgradeType.h"

#include <array>
#include <string>
#include <vector>

/// The declarative description of the islands the generator writes.
namespace IslandPlan {

/// One building site.
struct Site {
    Tarvik::BuildingType Type;
    Tarvik::BuildingCategoryType Category;
    /// Ground centre, in the island's space (world x and z).
    float X, Z;
    /// Width, height and depth of the building's model.
    float Width, Height, Depth;
};

/// What makes an island look like itself: its land, its shore and its scenery.
struct Look {
    /// Materials of the land and of the shore around it.
    std::string GroundMaterial, ShoreMaterial;
    /// The land's outline, as overlapping ovals; the first is the island's body and the water paths run
    /// around it.
    std::vector<SceneryMeshes::Oval> Coast;
    /// The five scenery pieces each site brings, in the order they appear (mesh resource paths).
    std::array<std::string, 5> Pieces;
    /// The trees along the coast, taken in turn, the ring they stand on and how many stand there.
    std::vector<std::string> CoastTrees;
    SceneryMeshes::Oval CoastTreeRing;
    int CoastTreeCount;
    /// The rocks standing in the water off the island's corners.
    std::string Rock;
};

/// One island template.
struct Island {
    /// "Map0": the template's root name, file name and the prefix of every id.
    std::string Name;
    /// Half size of the island: the camera square runs from -HalfSize to HalfSize, and the widest zoom shows
    /// HalfSize metres above and below the screen's centre.
    float HalfSize;
    std::vector<Site> Sites;
    /// One island-wide branch per building Index, in Index order (building-free kinds only).
    std::vector<std::vector<Tarvik::VisualUpgradeType>> IslandBranches;
    Look Scenery;
    /// The footpath ring, which runs between the sites, and the street ring, outside the sites' scenery and
    /// inside the coast trees; the airline follows the street high above.
    SceneryMeshes::Oval Walking, Street;
    /// Icon of the next-island panel: a sprite shape ("roundedRect", "circle") and its colours.
    std::string IconShape;
    Engine::Color IconFill, IconOutline;
};

/// Every island, in island-index order.
const std::vector<Island>& Islands();

/// Table points of a site: shops seat more guests.
int UpgradePointCount(const Site& site);

/// The unit entries of a site's branch of upgrade index k (0 to 4).
std::vector<Tarvik::VisualUpgradeType> BuildingBranch(const Site& site, int k);

/// The resource path of the model of a site's building kind ("Meshes/Buildings/Marina").
std::string ModelMesh(const Site& site);

/// The land and shore meshes of an island ("Meshes/Coast/Map0Land", "Meshes/Coast/Map0Shore").
std::string LandMesh(const Island& island);
std::string ShoreMesh(const Island& island);

/// The ground materials the generator writes (besides the ones kept by hand), by resource path, as colours.
const std::vector<std::pair<std::string, Engine::Color>>& GroundMaterials();

} // namespace IslandPlan
