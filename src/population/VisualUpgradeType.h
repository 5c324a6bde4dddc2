/*
 * Defines the kinds an upgrade branch can hold and gives each a name. A new kind needs its number,
 * its name in the table below and a case in VisualUpgradeManager::BranchCreator, whose default
 * makes nothing.
 */
#pragma once
#include "platform/scene/Reflection.h"

#include <cstdint>

namespace Tarvik {

/// One entry of an upgrade branch: the kind of unit it makes; the two separators make nothing.
enum class VisualUpgradeType : std::int32_t {
    // Being zero, this is also what a value-initialised entry holds; VisualUpgradeBranchIE::Add
    // fills its new slot with it.
    _ = 0,
    // This kind and the next need a building, so an island branch skips them with a warning. The
    // numbers are explicit, so reordering these lines changes no value.
    Customer = 10,
    TableWithChair = 11,
    Traveller = 20,
    _____________ = 300,
    Car = 501,
    Boat = 510,
    Plane = 520,
    Fish = 530,
    Helicopter = 540,
    Pickup = 550,
    Truck = 560,
    Balloon = 570,
};

ENGINE_ENUM_NAMES(VisualUpgradeType, {{VisualUpgradeType::_, "_"},
                                      {VisualUpgradeType::Customer, "Customer"},
                                      {VisualUpgradeType::TableWithChair, "TableWithChair"},
                                      {VisualUpgradeType::Traveller, "Traveller"},
                                      {VisualUpgradeType::_____________, "_____________"},
                                      {VisualUpgradeType::Car, "Car"},
                                      {VisualUpgradeType::Boat, "Boat"},
                                      {VisualUpgradeType::Plane, "Plane"},
                                      {VisualUpgradeType::Fish, "Fish"},
                                      {VisualUpgradeType::Helicopter, "Helicopter"},
                                      {VisualUpgradeType::Pickup, "Pickup"},
                                      {VisualUpgradeType::Truck, "Truck"},
                                      {VisualUpgradeType::Balloon, "Balloon"}})

} // namespace Tarvik
