#include "platform/physics/PhysicsGeometry.h"

#include "platform/scene/Transform.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Columns of a 3x3 matrix; three vectors are the images of the local x, y and z axes.
struct Linear {
    std::array<Vector3, 3> Columns{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 operator*(Vector3 v) const { return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z; }
};

constexpr float degenerateArea = 1e-20f;

void FinishBox(WorldBox& box) {
    int zeroEdges = 0;
    for (const Vector3& edge : box.HalfEdges)
        if (edge.SqrMagnitude() < degenerateArea) ++zeroEdges;
    box.BoundingRadius = box.HalfEdges[0].Magnitude() + box.HalfEdges[1].Magnitude() + box.HalfEdges[2].Magnitude();
    box.Valid = zeroEdges < 2;
    for (size_t i = 0; i < 3; ++i) {
        const size_t j = (i + 1) % 3;
        const size_t k = (i + 2) % 3;
        Vector3 normal = Vector3::Cross(box.HalfEdges[j], box.HalfEdges[k]);
        if (box.Valid && normal.SqrMagnitude() < degenerateArea) {
            // A flat box has one zero edge. The slab across edge i must still bound it inside its plane, so its
            // normal is taken within the plane, square to the other edge that is not zero.
            const Vector3& other =
                box.HalfEdges[j].SqrMagnitude() < degenerateArea ? box.HalfEdges[k] : box.HalfEdges[j];
            normal = Vector3::Cross(Vector3::Cross(box.HalfEdges[i], other), other);
        }
        if (normal.SqrMagnitude() < degenerateArea) {
            box.Valid = false;
            normal = Vector3::Right();
        }
        box.Normals[i] = normal.Normalized();
        box.Extents[i] = std::fabs(Vector3::Dot(box.Normals[i], box.HalfEdges[i]));
    }
}
} // namespace

WorldBox WorldBox::Of(const Transform& transform, Vector3 center, Vector3 size) {
    // Compose the exact affine map of the chain, leaf to root, level by level: each level scales, then rotates,
    // then moves. Folding only the scales (as a lossy scale does) would lose the lean that a rotated parent with
    // an uneven scale gives its children.
    Linear linear;
    Vector3 offset = center;
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const Vector3 scale = at->LocalScale();
        const Quaternion rotation = at->LocalRotation();
        for (Vector3& column : linear.Columns)
            column = rotation * Vector3::Scale(scale, column);
        offset = at->LocalPosition() + rotation * Vector3::Scale(scale, offset);
    }
    WorldBox box;
    box.Center = offset;
    const Vector3 half = size * 0.5f;
    box.HalfEdges = {linear.Columns[0] * std::fabs(half.x), linear.Columns[1] * std::fabs(half.y),
                     linear.Columns[2] * std::fabs(half.z)};
    FinishBox(box);
    return box;
}

WorldBox WorldBox::Aligned(Vector3 center, Vector3 halfSize) {
    WorldBox box;
    box.Center = center;
    box.HalfEdges = {Vector3(std::fabs(halfSize.x), 0, 0), Vector3(0, std::fabs(halfSize.y), 0),
                     Vector3(0, 0, std::fabs(halfSize.z))};
    FinishBox(box);
    return box;
}

std::optional<BoxEntry> IntersectRay(const WorldBox& box, Vector3 origin, Vector3 unitDirection, float maxDistance) {
    if (!box.Valid) return std::nullopt;
    const Vector3 toOrigin = origin - box.Center;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 enterNormal;
    for (size_t i = 0; i < 3; ++i) {
        const float along = Vector3::Dot(box.Normals[i], unitDirection);
        const float offset = Vector3::Dot(box.Normals[i], toOrigin);
        const float extent = box.Extents[i];
        if (std::fabs(along) < 1e-12f) {
            if (std::fabs(offset) > extent) return std::nullopt;
            continue;
        }
        float near = (-extent - offset) / along;
        float far = (extent - offset) / along;
        // The face met first looks back at the ray.
        Vector3 normal = along > 0 ? -box.Normals[i] : box.Normals[i];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterNormal = normal;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // A ray that starts inside never enters, so it does not hit this box at all.
    if (enter < 0 || enter > maxDistance) return std::nullopt;
    return BoxEntry{enter, enterNormal};
}

bool SphereTouches(const WorldBox& box, Vector3 center, float radius) {
    if (!box.Valid || !(radius >= 0)) return false;
    const Vector3 offset = center - box.Center;
    if (offset.Magnitude() > box.BoundingRadius + radius) return false;
    // The nearest point of the box: each coordinate along its edge clamped to the box.
    Vector3 nearest = box.Center;
    for (size_t i = 0; i < 3; ++i) {
        const float span = Vector3::Dot(box.Normals[i], box.HalfEdges[i]);
        if (std::fabs(span) < 1e-12f) continue;
        const float coordinate = Mathf::Clamp(Vector3::Dot(box.Normals[i], offset) / span, -1.0f, 1.0f);
        nearest = nearest + box.HalfEdges[i] * coordinate;
    }
    return (center - nearest).SqrMagnitude() <= radius * radius;
}

bool BoxesOverlap(const WorldBox& a, const WorldBox& b, float slack) {
    if (!a.Valid || !b.Valid) return false;
    const Vector3 between = b.Center - a.Center;
    if (between.Magnitude() >= a.BoundingRadius + b.BoundingRadius - slack) return false;
    auto separates = [&](Vector3 axis) {
        const float length = axis.Magnitude();
        if (length < 1e-6f) return false;
        axis = axis / length;
        float reach = 0;
        for (size_t i = 0; i < 3; ++i)
            reach += std::fabs(Vector3::Dot(a.HalfEdges[i], axis)) + std::fabs(Vector3::Dot(b.HalfEdges[i], axis));
        return std::fabs(Vector3::Dot(between, axis)) >= reach - slack;
    };
    for (size_t i = 0; i < 3; ++i)
        if (separates(a.Normals[i]) || separates(b.Normals[i])) return false;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            if (separates(Vector3::Cross(a.HalfEdges[i], b.HalfEdges[j]))) return false;
    return true;
}

} // namespace Engine
