/*
 * Describes scenery as lists of coloured built-in shapes, with one function per model, and gathers
 * them by resource path in the table that All returns. Separately, Land and Shore turn an island's
 * ovals into flat cylinders: both go through Ovals, which uses FromView to carry each centre from
 * the view axes to world x and z. The results are plain shape lists in the form
 * PrimitiveMesh::MeshText takes.
 */
#include "SceneryMeshes.h"

#include <cmath>

namespace SceneryMeshes {
namespace {
using PrimitiveMesh::Primitive;
using PrimitiveMesh::Rgb;

// Colours used by name below; a tint that belongs to one model is written in place there.
constexpr Rgb Bark{0.5f, 0.34f, 0.2f}, Leaf{0.3f, 0.62f, 0.28f}, LightLeaf{0.45f, 0.72f, 0.3f},
    DarkLeaf{0.16f, 0.42f, 0.3f}, Stone{0.6f, 0.6f, 0.62f}, DarkStone{0.45f, 0.46f, 0.5f}, Straw{0.85f, 0.72f, 0.45f},
    Plank{0.62f, 0.45f, 0.28f}, Wall{0.95f, 0.92f, 0.85f}, Roof{0.8f, 0.3f, 0.25f};

std::vector<Primitive> Oak() {
    // A broad deciduous tree: a short trunk under three overlapping round crowns.
    return {{"Cylinder", {0, 0.45f, 0}, {0.22f, 0.45f, 0.22f}, Bark},
            {"Sphere", {0, 1.35f, 0}, {1.3f, 1.1f, 1.3f}, Leaf},
            {"Sphere", {0.35f, 1.15f, 0.2f}, {0.8f, 0.75f, 0.8f}, LightLeaf},
            {"Sphere", {-0.3f, 1.2f, -0.25f}, {0.75f, 0.7f, 0.75f}, LightLeaf}};
}

std::vector<Primitive> Bush() {
    return {{"Sphere", {0, 0.3f, 0}, {0.9f, 0.6f, 0.9f}, Leaf},
            {"Sphere", {0.35f, 0.25f, 0.15f}, {0.55f, 0.45f, 0.55f}, LightLeaf},
            {"Sphere", {0.2f, 0.45f, -0.2f}, {0.15f, 0.15f, 0.15f}, {0.95f, 0.4f, 0.5f}},
            {"Sphere", {-0.3f, 0.4f, -0.1f}, {0.15f, 0.15f, 0.15f}, {0.98f, 0.9f, 0.35f}}};
}

std::vector<Primitive> Cottage() {
    // The roof is a box turned 45 degrees about z, so one edge points up as the ridge. Its 0.6
    // sides give a diagonal of about 0.85, which puts the ridge near 0.8 + 0.42 = 1.22, while the
    // lower half is hidden in the walls. The door is a thin box just proud of the front wall at z
    // -0.4.
    return {{"Box", {0, 0.4f, 0}, {1.0f, 0.8f, 0.8f}, Wall},
            {"Box", {0, 0.8f, 0}, {0.6f, 0.6f, 0.85f}, Roof, {0, 0, 45}},
            {"Box", {0, 0.25f, -0.41f}, {0.25f, 0.5f, 0.02f}, {0.45f, 0.3f, 0.18f}},
            {"Box", {0.3f, 1.05f, 0.15f}, {0.12f, 0.35f, 0.12f}, {0.6f, 0.35f, 0.3f}}};
}

std::vector<Primitive> Palm() {
    // A leaning trunk of stacked segments, fronds fanning out from its top, and two coconuts.
    std::vector<Primitive> shapes;
    // A cylinder reaches its y scale above and below its centre, so each segment is 0.6 high; with
    // centres 0.55 apart they overlap by 0.05 and leave no gap. Each one is also thinner, further
    // along x and tilted 4 degrees more than the one below.
    for (int i = 0; i < 4; ++i) {
        const float fi = static_cast<float>(i);
        shapes.push_back({"Cylinder",
                          {0.08f * fi, 0.3f + 0.55f * fi, 0},
                          {0.2f - 0.02f * fi, 0.3f, 0.2f - 0.02f * fi},
                          i % 2 == 0 ? Bark : Rgb{0.6f, 0.45f, 0.28f},
                          {0, 0, -4.0f * fi}});
    }
    for (int i = 0; i < 6; ++i) {
        const float yaw = 60.0f * static_cast<float>(i);
        const float a = yaw * 3.14159265f / 180;
        // The frond's long side is z, and the yaw turns it the same way as the sine and cosine
        // move its centre, so it points outward from the trunk top at x 0.3. For i = 1 the yaw is
        // 60 and the centre lies at about x 0.73, z 0.25.
        shapes.push_back({"Box",
                          {0.3f + 0.5f * std::sin(a), 2.3f, 0.5f * std::cos(a)},
                          {0.28f, 0.05f, 1.1f},
                          i % 2 == 0 ? Leaf : LightLeaf,
                          {20, yaw, 0}});
    }
    shapes.push_back({"Sphere", {0.38f, 2.2f, 0.1f}, {0.18f, 0.18f, 0.18f}, {0.45f, 0.3f, 0.15f}});
    shapes.push_back({"Sphere", {0.22f, 2.2f, -0.08f}, {0.18f, 0.18f, 0.18f}, {0.45f, 0.3f, 0.15f}});
    return shapes;
}

std::vector<Primitive> BeachHut() {
    // A hut on stilts with a straw roof.
    return {{"Box", {0, 0.75f, 0}, {1.1f, 0.7f, 1.0f}, Plank},
            {"Cone", {0, 1.45f, 0}, {1.7f, 0.8f, 1.6f}, Straw},
            {"Box", {0, 0.7f, -0.51f}, {0.3f, 0.5f, 0.02f}, {0.35f, 0.22f, 0.12f}},
            {"Cylinder", {-0.45f, 0.2f, -0.4f}, {0.08f, 0.2f, 0.08f}, Plank},
            {"Cylinder", {0.45f, 0.2f, -0.4f}, {0.08f, 0.2f, 0.08f}, Plank},
            {"Cylinder", {-0.45f, 0.2f, 0.4f}, {0.08f, 0.2f, 0.08f}, Plank},
            {"Cylinder", {0.45f, 0.2f, 0.4f}, {0.08f, 0.2f, 0.08f}, Plank}};
}

std::vector<Primitive> Parasol() {
    return {{"Cylinder", {0, 0.6f, 0}, {0.05f, 0.6f, 0.05f}, Wall},
            {"Cone", {0, 1.3f, 0}, {1.4f, 0.35f, 1.4f}, {0.95f, 0.45f, 0.3f}},
            {"Box", {0.5f, 0.05f, 0}, {0.5f, 0.05f, 1.0f}, {0.3f, 0.6f, 0.85f}}};
}

std::vector<Primitive> Pine() {
    // A tall dark conifer of three tiers.
    return {{"Cylinder", {0, 0.35f, 0}, {0.2f, 0.35f, 0.2f}, Bark},
            {"Cone", {0, 1.1f, 0}, {1.2f, 1.1f, 1.2f}, DarkLeaf},
            {"Cone", {0, 1.75f, 0}, {0.9f, 0.95f, 0.9f}, {0.2f, 0.47f, 0.33f}},
            {"Cone", {0, 2.35f, 0}, {0.55f, 0.8f, 0.55f}, {0.24f, 0.52f, 0.36f}}};
}

std::vector<Primitive> Boulder() {
    // The third sphere is a thin green patch on top of the two stones.
    return {{"Sphere", {0, 0.3f, 0}, {1.1f, 0.75f, 0.9f}, Stone, {0, 20, 10}},
            {"Sphere", {0.45f, 0.2f, 0.2f}, {0.6f, 0.45f, 0.55f}, DarkStone, {0, -30, 0}},
            {"Sphere", {-0.2f, 0.55f, -0.1f}, {0.35f, 0.12f, 0.3f}, {0.4f, 0.6f, 0.35f}}};
}

std::vector<Primitive> Cabin() {
    // A log cabin with a dark steep roof and a stone chimney.
    return {{"Box", {0, 0.4f, 0}, {1.1f, 0.8f, 0.85f}, {0.55f, 0.36f, 0.22f}},
            {"Box", {0, 0.85f, 0}, {0.7f, 0.7f, 0.95f}, {0.25f, 0.3f, 0.35f}, {0, 0, 45}},
            {"Box", {0, 0.28f, -0.43f}, {0.25f, 0.55f, 0.02f}, {0.3f, 0.2f, 0.12f}},
            {"Box", {-0.15f, 0.5f, -0.43f}, {0.2f, 0.2f, 0.02f}, {0.98f, 0.85f, 0.45f}},
            {"Box", {0.4f, 1.05f, 0.2f}, {0.2f, 0.6f, 0.2f}, DarkStone}};
}

std::vector<Primitive> Rock() {
    return {{"Sphere", {0, 0.3f, 0}, {2.0f, 1.2f, 1.6f}, Stone},
            {"Sphere", {0.8f, 0.2f, 0.5f}, {0.9f, 0.6f, 0.8f}, DarkStone}};
}

} // namespace

const std::map<std::string, std::vector<Primitive>>& All() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A new model needs its function and an entry here; the keys are resource paths without a file
    // extension, and the map yields them in sorted order.
    static const std::map<std::string, std::vector<Primitive>> all = {
        {"Meshes/Scenery/Oak", Oak()},   {"Meshes/Scenery/Bush", Bush()},         {"Meshes/Scenery/Cottage", Cottage()},
        {"Meshes/Scenery/Palm", Palm()}, {"Meshes/Scenery/BeachHut", BeachHut()}, {"Meshes/Scenery/Parasol", Parasol()},
        {"Meshes/Scenery/Pine", Pine()}, {"Meshes/Scenery/Boulder", Boulder()},   {"Meshes/Scenery/Cabin", Cabin()},
        {"Meshes/Scenery/Rock", Rock()}};
    return all;
}

Engine::Vector3 FromView(float u, float v, float height) {
    // Scaling by 1/sqrt(2) makes this a pure turn by 45 degrees that keeps lengths: u = 10, v = 0
    // gives x 7.07, z -7.07, still 10 from the centre.
    const float r = 1.0f / std::sqrt(2.0f);
    return {(u + v) * r, height, (v - u) * r};
}

namespace {
// A cylinder turned a quarter to the view axes, so its x scale runs along U and its z scale along V.
std::vector<Primitive> Ovals(const std::vector<Oval>& ovals, float grow, float top) {
    std::vector<Primitive> shapes;
    // The cylinder's y scale of 0.25 reaches that far each way, so a centre at top - 0.25 puts the
    // upper face at top. The x and z scales are diameters, so each radius grows by half of grow: a
    // radius of 10 with grow 6 gives a scale of 26, a radius of 13.
    for (const Oval& oval : ovals)
        shapes.push_back({"Cylinder",
                          FromView(oval.U, oval.V, top - 0.25f),
                          {2 * oval.RadiusU + grow, 0.25f, 2 * oval.RadiusV + grow},
                          {1, 1, 1},
                          {0, 45, 0}});
    return shapes;
}
} // namespace

// Slabs from height -0.5 to 0, at the ovals' own size.
std::vector<Primitive> Land(const std::vector<Oval>& ovals) {
    return Ovals(ovals, 0.0f, 0.0f);
}

std::vector<Primitive> Shore(const std::vector<Oval>& ovals) {
    // Just below the land, so the land's edge never flickers against it.
    return Ovals(ovals, 6.0f, -0.1f);
}

} // namespace SceneryMeshes
