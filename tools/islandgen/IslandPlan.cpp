#include "IslandPlan.h"

#include "platform/base/FieldVisitor.h"

#include <cmath>
#include <stdexcept>

namespace IslandPlan {
namespace {
using Tarvik::BuildingCategoryType;
using Tarvik::BuildingType;
using V = Tarvik::VisualUpgradeType;
using C = BuildingCategoryType;

// A site placed in the view axes: u across the screen, v away from the camera. The islands are long along v,
// so that the portrait screen shows every site from wherever the camera stands on the island at its widest
// zoom. Positions are rounded to centimetres so the files stay short.
Site At(BuildingType type, C category, float u, float v, float width, float height, float depth) {
    const Engine::Vector3 at = SceneryMeshes::FromView(u, v);
    auto round = [](float value) {
        const float r = std::round(value * 100) / 100;
        return r == 0 ? 0.0f : r;
    };
    return {type, category, round(at.x), round(at.z), width, height, depth};
}
} // namespace

const std::vector<Island>& Islands() {
    // The first island is an oval meadow with its sites on one ring; the second a long sandy island with its
    // sites in a zigzag along a boulevard; the third a wide highland with a town of four rows of three, the
    // tall buildings at the back. Sites keep their index (and so their ids and saved state) when an island
    // grows: new ones come last.
    static const std::vector<Island> islands = {
        {"Map0",
         45.0f,
         {At(BuildingType::ResidentialBuilding1, C::Residential, 0, -26, 4.0f, 6.0f, 4.0f),
          At(BuildingType::CoffeeShop, C::Shop, 9.7f, -15.2f, 4.0f, 3.5f, 4.0f),
          At(BuildingType::Supermarket1, C::Shop, 12, 0, 6.0f, 3.5f, 5.0f),
          At(BuildingType::School, C::Public, 9.7f, 15.2f, 6.0f, 5.0f, 5.0f),
          At(BuildingType::Marina, C::Port, 0, 26, 5.0f, 2.5f, 4.0f),
          At(BuildingType::Pizzeria, C::Shop, -9.7f, 15.2f, 4.5f, 3.8f, 4.0f),
          At(BuildingType::FireStation, C::Public, -12, 0, 5.0f, 5.0f, 4.0f),
          At(BuildingType::FerrisWheel, C::BigPark, -9.7f, -15.2f, 7.5f, 8.0f, 3.0f)},
         {{V::Traveller, V::Car},
          {V::Traveller, V::Pickup},
          {V::Boat, V::Fish, V::_},
          {V::Truck, V::Helicopter},
          {V::Boat, V::Plane, V::_____________, V::Balloon},
          {V::Car, V::Traveller},
          {V::Fish, V::Boat},
          {V::Pickup, V::Helicopter}},
         {"Materials/Grass",
          "Materials/Sand",
          {{0, 0, 28, 44},
           {15, 28, 11, 10},
           {-17, -24, 10, 11},
           {22, -12, 8, 12},
           {-21, 14, 8, 12},
           {0, -44, 10, 6},
           {-6, 44, 11, 6}},
          {"Meshes/Scenery/Oak", "Meshes/Tree", "Meshes/Scenery/Bush", "Meshes/Scenery/Oak", "Meshes/Scenery/Cottage"},
          {"Meshes/Tree", "Meshes/Scenery/Oak", "Meshes/Tree", "Meshes/Scenery/Bush"},
          {0, 0, 25.5f, 41},
          18,
          "Meshes/Scenery/Rock"},
         {0, 0, 5, 17},
         {0, 0, 22, 37},
         "roundedRect",
         {0.35f, 0.75f, 0.45f, 1.0f},
         {0.15f, 0.4f, 0.2f, 1.0f}},
        {"Map1",
         52.0f,
         {At(BuildingType::ResidentialBuilding2, C::Residential, -9, -27, 4.0f, 7.0f, 4.0f),
          At(BuildingType::BurgerShop, C::Shop, 9, -21, 4.0f, 3.5f, 4.0f),
          At(BuildingType::IceCreamShop, C::Shop, -9, -15, 4.0f, 4.0f, 4.0f),
          At(BuildingType::Hospital, C::Public, 9, -9, 7.0f, 5.0f, 5.0f),
          At(BuildingType::Cinema, C::Shop, -9, -3, 6.0f, 4.0f, 5.0f),
          At(BuildingType::Helipad, C::Port, 9, 3, 5.0f, 1.6f, 5.0f),
          At(BuildingType::Library, C::Public, -9, 9, 6.0f, 4.5f, 5.0f),
          At(BuildingType::Gym, C::Shop, 9, 15, 5.0f, 4.0f, 4.5f),
          At(BuildingType::TennisCourt, C::MidPark, -9, 21, 6.0f, 2.5f, 5.0f),
          At(BuildingType::PoliceDepartment, C::Public, 9, 27, 5.0f, 4.5f, 4.5f)},
         {{V::Traveller, V::Car},
          {V::Traveller, V::Pickup},
          {V::Boat, V::Fish},
          {V::Truck, V::Car},
          {V::Helicopter, V::Traveller},
          {V::Boat, V::Plane, V::Balloon},
          {V::Pickup, V::Traveller},
          {V::Fish, V::Car},
          {V::Truck, V::Boat},
          {V::Plane, V::Traveller}},
         {"Materials/Sand",
          "Materials/Shore",
          {{0, 0, 26, 44},
           {14, 34, 12, 12},
           {-12, -36, 12, 11},
           {24, -18, 7, 14},
           {-24, 20, 7, 10},
           {-4, -46, 6, 6},
           {8, 48, 7, 6}},
          {"Meshes/Scenery/Palm", "Meshes/Scenery/Parasol", "Meshes/Scenery/Palm", "Meshes/Scenery/Bush",
           "Meshes/Scenery/BeachHut"},
          {"Meshes/Scenery/Palm", "Meshes/Scenery/Palm", "Meshes/Scenery/Parasol"},
          {0, 0, 23.5f, 41.5f},
          20,
          "Meshes/Scenery/Rock"},
         {0, 0, 3.5f, 32},
         {0, 0, 20.5f, 38},
         "roundedRect",
         {0.95f, 0.8f, 0.4f, 1.0f},
         {0.5f, 0.35f, 0.1f, 1.0f}},
        {"Map2",
         64.0f,
         {At(BuildingType::ResidentialBuilding3, C::Residential, -15, -27, 6.0f, 4.5f, 4.0f),
          At(BuildingType::Bar, C::Shop, 0, -27, 4.5f, 4.5f, 4.0f),
          At(BuildingType::Aquapark, C::BigPark, 15, -27, 7.0f, 4.0f, 6.0f),
          At(BuildingType::FootballField, C::MidPark, 15, -9, 9.0f, 2.5f, 7.0f),
          At(BuildingType::Mall, C::Shop, 0, -9, 8.0f, 4.5f, 6.0f),
          At(BuildingType::Airport, C::Port, -15, -9, 9.0f, 5.0f, 7.0f),
          At(BuildingType::University, C::Public, -15, 9, 7.0f, 6.0f, 5.5f),
          At(BuildingType::Casino, C::MidTall, 0, 9, 6.0f, 7.0f, 5.0f),
          At(BuildingType::BusinessCenter2, C::MidTall, 15, 9, 6.0f, 10.0f, 5.0f),
          At(BuildingType::Skyscraper5, C::LongTall, 15, 27, 4.0f, 12.0f, 4.0f),
          At(BuildingType::EiffelTower, C::LongTall, 0, 27, 5.0f, 15.0f, 5.0f),
          At(BuildingType::Skyscraper1, C::LongTall, -15, 27, 4.0f, 14.0f, 4.0f)},
         {{V::Traveller, V::Car},
          {V::Traveller, V::Pickup},
          {V::Boat, V::Fish},
          {V::Truck, V::Car},
          {V::Helicopter, V::Traveller},
          {V::Plane, V::Boat},
          {V::Balloon, V::Fish},
          {V::Car, V::Pickup},
          {V::Traveller, V::Truck},
          {V::Helicopter, V::Boat},
          {V::Plane, V::Car},
          {V::Balloon, V::Traveller, V::Fish}},
         {"Materials/Moss",
          "Materials/Shingle",
          {{0, 0, 34, 48},
           {22, 30, 14, 16},
           {-24, -28, 13, 15},
           {-30, 14, 10, 14},
           {30, -16, 10, 12},
           {-10, 50, 12, 8},
           {12, -52, 12, 7}},
          {"Meshes/Scenery/Pine", "Meshes/Scenery/Pine", "Meshes/Scenery/Boulder", "Meshes/Scenery/Pine",
           "Meshes/Scenery/Cabin"},
          {"Meshes/Scenery/Pine", "Meshes/Scenery/Pine", "Meshes/Scenery/Boulder"},
          {0, 0, 31, 44.5f},
          24,
          "Meshes/Scenery/Boulder"},
         {0, 0, 8, 40},
         {0, 0, 27.5f, 41},
         "circle",
         {0.45f, 0.6f, 0.85f, 1.0f},
         {0.15f, 0.25f, 0.45f, 1.0f}},
    };
    return islands;
}

int UpgradePointCount(const Site& site) {
    return site.Category == BuildingCategoryType::Shop ? 4 : 2;
}

std::vector<Tarvik::VisualUpgradeType> BuildingBranch(const Site& site, int k) {
    // Each branch brings customers, two from the fourth on; tables come with the first branches, one per table
    // point. The crowd stays small enough that the largest island, fully played, keeps its frame budget.
    std::vector<V> branch(k < 3 ? 1u : 2u, V::Customer);
    if (k < UpgradePointCount(site)) branch.push_back(V::TableWithChair);
    return branch;
}

std::string ModelMesh(const Site& site) {
    for (const auto& entry : Engine::FieldTypeOf<BuildingType>().Names[0])
        if (entry.Value == static_cast<std::int64_t>(site.Type)) return "Meshes/Buildings/" + entry.Name;
    throw std::logic_error("a site's building type has no name");
}

std::string LandMesh(const Island& island) {
    return "Meshes/Coast/" + island.Name + "Land";
}

std::string ShoreMesh(const Island& island) {
    return "Meshes/Coast/" + island.Name + "Shore";
}

const std::vector<std::pair<std::string, Engine::Color>>& GroundMaterials() {
    static const std::vector<std::pair<std::string, Engine::Color>> materials = {
        {"Materials/Moss", {0.34f, 0.56f, 0.3f, 1.0f}},
        {"Materials/Shingle", {0.72f, 0.7f, 0.64f, 1.0f}},
        {"Materials/Shore", {0.98f, 0.94f, 0.8f, 1.0f}}};
    return materials;
}

} // namespace IslandPlan
