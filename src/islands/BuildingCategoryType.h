/*
 * Gives each building group a fixed number and the text name it is stored under.
 */
#pragma once
#include "platform/scene/Reflection.h"

#include <cstdint>

namespace Tarvik {

/// The groups of building kinds the catalogue sorts types into; stored by name.
enum class BuildingCategoryType : std::int32_t {
    // Sits below zero, which leaves 0 to 7 to the real groups.
    None = -1,
    BigPark = 0,
    LongTall = 1,
    MidPark = 2,
    MidTall = 3,
    Port = 4,
    Public = 5,
    Residential = 6,
    Shop = 7,
};

// Keep this list in step with the enum: a new group needs its pair here, and changing a text
// breaks the match with data already stored under the old one.
ENGINE_ENUM_NAMES(BuildingCategoryType, {{BuildingCategoryType::None, "None"},
                                         {BuildingCategoryType::BigPark, "BigPark"},
                                         {BuildingCategoryType::LongTall, "LongTall"},
                                         {BuildingCategoryType::MidPark, "MidPark"},
                                         {BuildingCategoryType::MidTall, "MidTall"},
                                         {BuildingCategoryType::Port, "Port"},
                                         {BuildingCategoryType::Public, "Public"},
                                         {BuildingCategoryType::Residential, "Residential"},
                                         {BuildingCategoryType::Shop, "Shop"}})

} // namespace Tarvik
