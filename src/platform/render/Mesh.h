#pragma once
#include "platform/assets/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The shapes every build has. Sizes: a unit box, a sphere of diameter 1, a cylinder and a capsule 2 high and
/// 1 across, a cone 1 high on a base 1 across (centred on its middle), a 10x10 plane facing up, a 1x1 quad
/// facing back (-z, toward a camera that looks along +z).
enum class PrimitiveShape { Box, Cylinder, Cone, Sphere, Capsule, Plane, Quad };

/// One corner of a triangle; Color multiplies the material's colour (white leaves it as it is).
struct MeshVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Color Tint = Color::White();
};

/// Triangles to draw, shared read-only by every renderer that uses them. Meshes are made once and never change.
/// A built-in shape's resource path is its shape name ("Box").
class Mesh final : public Asset {
public:
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    const std::string& Name() const { return _name; }
    /// A number unique to this mesh for the run; batches and the GPU's buffers are keyed by it.
    uint64_t Id() const { return _id; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    /// Three indices per triangle.
    const std::vector<uint32_t>& Indices() const { return _indices; }
    /// The smallest box around every vertex, in the mesh's own space.
    Vector3 BoundsMin() const { return _boundsMin; }
    Vector3 BoundsMax() const { return _boundsMax; }

    /// The shared mesh of a built-in shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveShape shape);
    /// "Box", "Cylinder", ... to a shape.
    static std::optional<PrimitiveShape> ParseShape(std::string_view name);
    /// A mesh file from the resource folder ("Meshes/House" reads Meshes/House.json) through the resource cache.
    /// A built-in shape's name ("Box") gives that shape. Missing or bad files give nullptr and an error line.
    static std::shared_ptr<const Mesh> Load(std::string_view resourcePath);
    /// A composed shape from mesh-file text: {"parts": [{"shape": "Box", "position": [x, y, z],
    /// "rotation": [ex, ey, ez] degrees, "scale": [x, y, z], "color": [r, g, b, a]}, ...]}; every key but
    /// "shape" is optional. Bad text gives nullptr with the reason in `error`.
    static std::shared_ptr<Mesh> Parse(std::string name, std::string_view text, std::string& error);

private:
    std::string _name;
    uint64_t _id;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Vector3 _boundsMin;
    Vector3 _boundsMax;
};

} // namespace Engine
