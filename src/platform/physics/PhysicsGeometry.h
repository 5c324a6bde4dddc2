#pragma once
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <array>
#include <optional>

namespace Engine {

class Transform;

/// A collider's box as it lies in the world: a centre and three half-edge vectors. Under a rotated parent with an
/// uneven scale the edges lean and the box becomes a parallelepiped; every test below handles that shape.
struct WorldBox {
    Vector3 Center;
    std::array<Vector3, 3> HalfEdges;
    /// Unit normal of each pair of faces (face pair i is spanned by the two other edges).
    std::array<Vector3, 3> Normals;
    /// Distance from Center to face pair i along Normals[i].
    std::array<float, 3> Extents;
    /// Distance from Center to the farthest corner; for quick rejection.
    float BoundingRadius = 0;
    /// False when two or more edges are zero: a line or a point that nothing can hit.
    bool Valid = false;

    /// The box of a collider's local centre and size under a transform's whole chain of parents, as it is now.
    static WorldBox Of(const Transform& transform, Vector3 center, Vector3 size);
    /// A box lined up with the world axes.
    static WorldBox Aligned(Vector3 center, Vector3 halfSize);
};

/// Where a ray enters a box.
struct BoxEntry {
    float Distance;
    Vector3 Normal;
};

/// The ray's entry into the box within maxDistance; none when the ray starts inside or misses.
/// The direction must be unit length so the distance is in world units.
std::optional<BoxEntry> IntersectRay(const WorldBox& box, Vector3 origin, Vector3 unitDirection, float maxDistance);
/// True when the sphere and the box share a point (touching counts). Exact for boxes whose edges stay square.
bool SphereTouches(const WorldBox& box, Vector3 center, float radius);
/// True when the two boxes overlap by more than `slack` along every separating direction; touching boxes do not.
/// A negative slack also counts boxes closer than -slack as overlapping.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b, float slack);

} // namespace Engine
