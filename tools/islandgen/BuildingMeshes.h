#pragma once
#include "PrimitiveMesh.h"
#include "islands/BuildingType.h"

#include <vector>

/// The low-poly model of every building kind the islands use, sized to its site.
namespace BuildingMeshes {

/// The shapes of a building of this kind standing on a footprint of width (x) by depth (z) and about height
/// high, in metres, with its ground centre at the origin and its entrance on the -z side. Empty for a kind
/// that has no model yet.
std::vector<PrimitiveMesh::Primitive> Model(Tarvik::BuildingType type, float width, float height, float depth);

} // namespace BuildingMeshes
