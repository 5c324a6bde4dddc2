#pragma once
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

/// Low-poly meshes written as lists of the built-in shapes, in the mesh files' own form.
namespace PrimitiveMesh {

struct Rgb {
    float r, g, b;
};

/// One built-in shape ("Box", "Cylinder", "Cone", "Sphere", "Capsule") placed, turned (Euler degrees),
/// scaled and tinted.
struct Primitive {
    std::string_view Shape;
    Engine::Vector3 Position;
    Engine::Vector3 Scale;
    Rgb Color;
    Engine::Vector3 Rotation = {};
};

/// The text of a mesh file; figures are rounded to thousandths, so the same shapes always give the same bytes.
std::string MeshText(const std::vector<Primitive>& shapes);

} // namespace PrimitiveMesh
