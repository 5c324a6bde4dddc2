#include "IslandPlan.h"

namespace IslandPlan {
namespace {
using Tarvik::BuildingCategoryType;
using Tarvik::BuildingType;
using V = Tarvik::VisualUpgradeType;
} // namespace

const std::vector<Island>& Islands() {
    // Sites stand on a ring around the island's centre, the first one nearest the camera; the paths and the
    // scenery are laid out from the same figures.
    static const std::vector<Island> islands = {
        {"Map0",
         40.0f,
         {{BuildingType::ResidentialBuilding1, BuildingCategoryType::Residential, 0.0f, -16.0f, 4.0f, 6.0f, 4.0f},
          {BuildingType::CoffeeShop, BuildingCategoryType::Shop, 15.0f, -5.0f, 4.0f, 3.0f, 4.0f},
          {BuildingType::Supermarket1, BuildingCategoryType::Shop, 9.0f, 13.0f, 6.0f, 3.5f, 5.0f},
          {BuildingType::School, BuildingCategoryType::Public, -9.0f, 13.0f, 6.0f, 4.0f, 5.0f},
          {BuildingType::Marina, BuildingCategoryType::Port, -15.0f, -5.0f, 5.0f, 2.5f, 4.0f}},
         {{V::Traveller, V::Car},
          {V::Traveller, V::Pickup},
          {V::Boat, V::Fish, V::_},
          {V::Truck, V::Helicopter},
          {V::Boat, V::Plane, V::_____________, V::Balloon}},
         "Materials/Grass",
         {0.35f, 0.75f, 0.45f, 1.0f},
         {0.15f, 0.4f, 0.2f, 1.0f}},
        {"Map1",
         50.0f,
         {{BuildingType::ResidentialBuilding2, BuildingCategoryType::Residential, 0.0f, -20.0f, 4.0f, 7.0f, 4.0f},
          {BuildingType::BurgerShop, BuildingCategoryType::Shop, 17.0f, -9.0f, 4.0f, 3.0f, 4.0f},
          {BuildingType::IceCreamShop, BuildingCategoryType::Shop, 17.0f, 11.0f, 4.0f, 3.0f, 4.0f},
          {BuildingType::Hospital, BuildingCategoryType::Public, 0.0f, 20.0f, 7.0f, 5.0f, 5.0f},
          {BuildingType::Cinema, BuildingCategoryType::Shop, -17.0f, 11.0f, 6.0f, 4.0f, 5.0f},
          {BuildingType::Helipad, BuildingCategoryType::Port, -17.0f, -9.0f, 5.0f, 1.0f, 5.0f}},
         {{V::Traveller, V::Car},
          {V::Traveller, V::Pickup},
          {V::Boat, V::Fish},
          {V::Truck, V::Car},
          {V::Helicopter, V::Traveller},
          {V::Boat, V::Plane, V::Balloon}},
         "Materials/Sand",
         {0.95f, 0.8f, 0.4f, 1.0f},
         {0.5f, 0.35f, 0.1f, 1.0f}},
    };
    return islands;
}

int UpgradePointCount(const Site& site) {
    return site.Category == BuildingCategoryType::Shop ? 4 : 2;
}

std::vector<Tarvik::VisualUpgradeType> BuildingBranch(const Site& site, int k) {
    // Each branch brings more customers; tables come with the first branches, one per table point.
    std::vector<V> branch(static_cast<size_t>(k + 1), V::Customer);
    if (k < UpgradePointCount(site)) branch.push_back(V::TableWithChair);
    return branch;
}

} // namespace IslandPlan
