/*
 * Makes the built-in shapes and joins them into composite meshes described in JSON. Builder
 * gathers vertices and triangle indices for one shape, MakePrimitive picks its sizes, and
 * Primitive keeps each finished shape so that Parse can copy its vertices, transform and tint
 * them, and append them to a single mesh. Load tries the built-in names first and then the asset
 * cache, whose .json reader is Parse. Finished vertex lists go into the Mesh constructor, which
 * also works out the bounds.
 */
#include "platform/render/Mesh.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/base/Log.h"
#include "platform/math/Quaternion.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace Engine {

namespace {
std::atomic<uint64_t> nextMeshId{1};

// Indices count from the start of Vertices, so one Builder can hold several pieces, such as a
// cylinder's side and its two discs.
struct Builder {
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;

    uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
        Vertices.push_back({position, normal, uv, Color::White()});
        return static_cast<uint32_t>(Vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }
    // The corners must go round the face in order, since the quad is cut along the line from a to
    // c.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    void Box() {
        const Vector3 normals[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                                    Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
        for (const Vector3 n : normals) {
            // Two axes across the face, so that u x v points along the normal.
            const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
            // The top and bottom faces take Right as u, because Up would be parallel to their
            // normals and the cross product zero. For the top face u is (1, 0, 0) and v is (0, 0,
            // -1).
            const Vector3 v = Vector3::Cross(n, u);
            const Vector3 centre = n * 0.5f;
            // Corners are not shared between faces, as each face needs its own normal: 24 vertices
            // and 36 indices in all.
            const uint32_t a = Add(centre - u * 0.5f - v * 0.5f, n, {0, 0});
            const uint32_t b = Add(centre + u * 0.5f - v * 0.5f, n, {1, 0});
            const uint32_t c = Add(centre + u * 0.5f + v * 0.5f, n, {1, 1});
            const uint32_t d = Add(centre - u * 0.5f + v * 0.5f, n, {0, 1});
            QuadFace(a, b, c, d);
        }
    }

    // A ring-by-ring surface of revolution about y: profile points (radius, height) with their normals in the
    // (radial, y) plane.
    void Revolve(const std::vector<Vector2>& profile, const std::vector<Vector2>& normals, int segments) {
        // Needs at least two profile points, as the texture v divides by their number less one,
        // and a normal for each point.
        const uint32_t first = static_cast<uint32_t>(Vertices.size());
        // The seam column is stored twice, with u = 0 and u = 1, so the texture does not run
        // backwards across the last segment; 24 segments make 25 columns.
        const uint32_t ringSize = static_cast<uint32_t>(segments + 1);
        for (size_t ring = 0; ring < profile.size(); ++ring) {
            for (int s = 0; s <= segments; ++s) {
                const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * 3.14159265f;
                const float cx = std::cos(angle), cz = std::sin(angle);
                const Vector2 p = profile[ring], n = normals[ring];
                Add({p.x * cx, p.y, p.x * cz}, Vector3(n.x * cx, n.y, n.x * cz).Normalized(),
                    {static_cast<float>(s) / static_cast<float>(segments),
                     static_cast<float>(ring) / static_cast<float>(profile.size() - 1)});
            }
        }
        for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring)
            for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
                // Vertices lie ring after ring, so a + ringSize is the same column one ring on.
                // With 24 segments, ring 1 and s = 3 give first + 28.
                const uint32_t a = first + ring * ringSize + s;
                QuadFace(a, a + 1, a + 1 + ringSize, a + ringSize);
            }
    }

    // The rim has vertices of its own rather than the side's, because its normals point straight
    // up or down and keep the edge sharp.
    void Disc(float y, float radius, bool facingUp, int segments) {
        const Vector3 n = facingUp ? Vector3::Up() : Vector3::Down();
        const uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * 3.14159265f;
            Add({radius * std::cos(angle), y, radius * std::sin(angle)}, n,
                {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // Rim point s sits at centre + 1 + s. Swapping the last two corners turns the triangle
            // over, so its winding agrees with the disc's normal.
            if (facingUp)
                Triangle(centre, centre + s + 2, centre + s + 1);
            else
                Triangle(centre, centre + s + 1, centre + s + 2);
        }
    }

    void Sphere(float radius, float centreShiftBelow, float centreShiftAbove, int rings) {
        // Latitude rings from the bottom pole to the top; the two halves may be pushed apart (capsule).
        std::vector<Vector2> profile, normals;
        for (int r = 0; r <= rings; ++r) {
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            const float lat = -3.14159265f * 0.5f + t * 3.14159265f;
            const float shift = lat < 0 ? centreShiftBelow : (lat > 0 ? centreShiftAbove : 0.0f);
            profile.push_back({radius * std::cos(lat), radius * std::sin(lat) + shift});
            normals.push_back({std::cos(lat), std::sin(lat)});
            // Needs an even ring count, or no ring falls on the equator. With 16 rings it is r =
            // 8; a capsule shifted by -0.5 and 0.5 then gets rings at both heights, 18 in all,
            // instead of the sphere's 17.
            if (r * 2 == rings && centreShiftAbove != centreShiftBelow) {
                // The capsule's straight middle: the equator once more, on the upper half.
                profile.back().y = centreShiftBelow;
                profile.push_back({radius, centreShiftAbove});
                normals.push_back({1, 0});
            }
        }
        Revolve(profile, normals, 24);
    }
};

std::shared_ptr<const Mesh> MakePrimitive(PrimitiveShape shape) {
    Builder b;
    const int segments = 24;
    std::string name;
    switch (shape) {
    case PrimitiveShape::Box:
        name = "Box";
        b.Box();
        break;
    case PrimitiveShape::Cylinder:
        name = "Cylinder";
        b.Revolve({{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0}, {1, 0}}, segments);
        b.Disc(1.0f, 0.5f, true, segments);
        b.Disc(-1.0f, 0.5f, false, segments);
        break;
    case PrimitiveShape::Cone: {
        name = "Cone";
        // The side's normal leans up by the slope: radius 0.5 over height 1.
        const Vector2 n = Vector2(1.0f, 0.5f).Normalized();
        // The tip is a ring of radius 0.0001, not a point, so the corners of each side quad stay
        // apart. The normal is about (0.894, 0.447), at right angles to the slope (-0.5, 1).
        b.Revolve({{0.5f, -0.5f}, {0.0001f, 0.5f}}, {n, n}, segments);
        b.Disc(-0.5f, 0.5f, false, segments);
        break;
    }
    case PrimitiveShape::Sphere:
        name = "Sphere";
        b.Sphere(0.5f, 0.0f, 0.0f, 16);
        break;
    case PrimitiveShape::Capsule:
        name = "Capsule";
        b.Sphere(0.5f, -0.5f, 0.5f, 16);
        break;
    case PrimitiveShape::Plane: {
        name = "Plane";
        const uint32_t a = b.Add({-5, 0, -5}, Vector3::Up(), {0, 0});
        const uint32_t c = b.Add({5, 0, -5}, Vector3::Up(), {1, 0});
        const uint32_t d = b.Add({5, 0, 5}, Vector3::Up(), {1, 1});
        const uint32_t e = b.Add({-5, 0, 5}, Vector3::Up(), {0, 1});
        b.QuadFace(a, e, d, c);
        break;
    }
    case PrimitiveShape::Quad: {
        name = "Quad";
        const uint32_t a = b.Add({-0.5f, -0.5f, 0}, Vector3::Back(), {0, 0});
        const uint32_t c = b.Add({0.5f, -0.5f, 0}, Vector3::Back(), {1, 0});
        const uint32_t d = b.Add({0.5f, 0.5f, 0}, Vector3::Back(), {1, 1});
        const uint32_t e = b.Add({-0.5f, 0.5f, 0}, Vector3::Back(), {0, 1});
        b.QuadFace(a, c, d, e);
        break;
    }
    }
    auto mesh = std::make_shared<Mesh>(name, std::move(b.Vertices), std::move(b.Indices));
    mesh->SetPath(name);
    return mesh;
}

// A missing key counts as success and leaves the output untouched, so the caller's default stays.
bool ReadVector(const nlohmann::json& node, const char* key, Vector3& out, std::string& error) {
    if (!node.contains(key)) return true;
    const auto& value = node[key];
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
        error = std::string("\"") + key + "\" must be three numbers";
        return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}
} // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _name(std::move(name)), _id(nextMeshId++), _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_vertices.empty()) return;
    // Starting from the first vertex rather than zero keeps the origin out of the box: x from 2 to
    // 3 stays 2 to 3, not 0 to 3.
    _boundsMin = _boundsMax = _vertices.front().Position;
    for (const auto& v : _vertices) {
        _boundsMin = {std::fmin(_boundsMin.x, v.Position.x), std::fmin(_boundsMin.y, v.Position.y),
                      std::fmin(_boundsMin.z, v.Position.z)};
        _boundsMax = {std::fmax(_boundsMax.x, v.Position.x), std::fmax(_boundsMax.y, v.Position.y),
                      std::fmax(_boundsMax.z, v.Position.z)};
    }
}

std::optional<PrimitiveShape> Mesh::ParseShape(std::string_view name) {
    static const std::pair<std::string_view, PrimitiveShape> names[] = {
        {"Box", PrimitiveShape::Box},       {"Cylinder", PrimitiveShape::Cylinder}, {"Cone", PrimitiveShape::Cone},
        {"Sphere", PrimitiveShape::Sphere}, {"Capsule", PrimitiveShape::Capsule},   {"Plane", PrimitiveShape::Plane},
        {"Quad", PrimitiveShape::Quad}};
    for (const auto& [text, shape] : names)
        if (text == name) return shape;
    return std::nullopt;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveShape shape) {
    static std::mutex guard;
    static std::map<PrimitiveShape, std::shared_ptr<const Mesh>> made;
    // Held while the shape is made, so two threads asking at once get the same mesh; MakePrimitive
    // must not call back into Primitive, as the mutex is not recursive.
    std::lock_guard lock(guard);
    auto& slot = made[shape];
    if (!slot) slot = MakePrimitive(shape);
    return slot;
}

std::shared_ptr<Mesh> Mesh::Parse(std::string name, std::string_view text, std::string& error) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    if (!root.contains("parts") || !root["parts"].is_array() || root["parts"].empty()) {
        error = "\"parts\" must be a non-empty list";
        return nullptr;
    }
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    int index = 0;
    for (const auto& part : root["parts"]) {
        const std::string where = "part " + std::to_string(index++) + ": ";
        if (!part.is_object() || !part.contains("shape") || !part["shape"].is_string()) {
            error = where + "\"shape\" is missing";
            return nullptr;
        }
        const auto shape = ParseShape(part["shape"].get<std::string>());
        if (!shape) {
            error = where + "unknown shape \"" + part["shape"].get<std::string>() + "\"";
            return nullptr;
        }
        Vector3 position, euler, scale = Vector3::One();
        if (!ReadVector(part, "position", position, error) || !ReadVector(part, "rotation", euler, error) ||
            !ReadVector(part, "scale", scale, error)) {
            error = where + error;
            return nullptr;
        }
        Color tint = Color::White();
        if (part.contains("color")) {
            const auto& c = part["color"];
            if (!c.is_array() || (c.size() != 3 && c.size() != 4)) {
                error = where + "\"color\" must be three or four numbers";
                return nullptr;
            }
            tint = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
        }
        const Quaternion rotation = Quaternion::Euler(euler);
        const auto source = Primitive(*shape);
        // Taken before this part is added, so its indices can be moved past the earlier parts:
        // after one box, index 0 becomes 24.
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        // Each vertex is a copy, because the source mesh is shared by everyone who uses that
        // shape.
        for (MeshVertex v : source->Vertices()) {
            // Scale comes first, along the shape's own axes, then rotation, then the move, so
            // position is never scaled or turned.
            v.Position = rotation * Vector3::Scale(v.Position, scale) + position;
            // Normals go through the inverse scale so that squashed parts keep their shading right.
            const Vector3 inverseScale(scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                                       scale.z != 0 ? 1 / scale.z : 0);
            // For scale (2, 1, 1) the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0) and then
            // (0.447, 0.894, 0), square to the stretched surface. An axis with scale 0 drops out
            // of the normal.
            v.Normal = (rotation * Vector3::Scale(v.Normal, inverseScale)).Normalized();
            v.Tint = tint;
            vertices.push_back(v);
        }
        for (uint32_t i : source->Indices())
            indices.push_back(base + i);
    }
    return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

std::shared_ptr<const Mesh> Mesh::Load(std::string_view resourcePath) {
    // A built-in name wins, so a resource called exactly Box is never read through here; the match
    // is case-sensitive.
    if (auto shape = ParseShape(resourcePath)) return Primitive(*shape);
    return AssetCache::Load<Mesh>(resourcePath);
}

namespace {
// Kept as a constant only so that the registration runs during static initialisation.
const bool meshReaderRegistered = AssetLoaders::RegisterText<Mesh>(
    {".json"}, [](const std::string& resourcePath, const std::string& text, std::string& error) {
        return Mesh::Parse(resourcePath, text, error);
    });
} // namespace

} // namespace Engine
