#pragma once
#include <string>
#include <vector>

namespace Tarvik {

class Map;

/// Population data of an island template that the game survives but a shipped island must not have.
namespace PopulationTemplateCheck {
/// One line per fault, "object/path: Type.field: why": a building-bound kind (Customer, TableWithChair) in an
/// island-wide branch, an entry that names no kind, and an empty slot of a CityVisuals' Meshes.
std::vector<std::string> Warnings(const Map& map);
} // namespace PopulationTemplateCheck

} // namespace Tarvik
