#pragma once
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

/// Low-poly meshes written as part lists of the built-in shapes, in the mesh files' own form.
namespace MeshParts {

struct Rgb {
    float r, g, b;
};

/// One part: a built-in shape ("Box", "Cylinder", "Cone", "Sphere", "Capsule") placed, turned (Euler degrees),
/// scaled and tinted.
struct Part {
    std::string_view Shape;
    Engine::Vector3 Position;
    Engine::Vector3 Scale;
    Rgb Color;
    Engine::Vector3 Rotation = {};
};

/// The text of a mesh file; figures are rounded to thousandths, so the same parts always give the same bytes.
std::string MeshText(const std::vector<Part>& parts);

} // namespace MeshParts
