#pragma once
#include "PrimitiveMesh.h"

#include <map>
#include <string>
#include <vector>

/// The low-poly scenery the islands share: trees, palms, rocks and small houses, by resource path.
namespace SceneryMeshes {

/// Every generated scenery mesh ("Meshes/Scenery/Palm" and so on) with its shapes.
const std::map<std::string, std::vector<PrimitiveMesh::Primitive>>& All();

/// An ellipse in the island's view axes: U runs across the screen (world x - z), V away from the camera
/// (world x + z); metres.
struct Oval {
    float U, V;
    float RadiusU, RadiusV;
};

/// A point of an island given in its view axes, in world x and z.
Engine::Vector3 FromView(float u, float v, float height = 0.0f);

/// The land of an island made of flat ovals with their tops at height 0, and the shore: the same ovals
/// reaching 3 m further, just below the land.
std::vector<PrimitiveMesh::Primitive> Land(const std::vector<Oval>& ovals);
std::vector<PrimitiveMesh::Primitive> Shore(const std::vector<Oval>& ovals);

} // namespace SceneryMeshes
