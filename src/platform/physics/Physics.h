#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <limits>

namespace Engine {

class BoxCollider;
class GameObject;
class Scene;
class Transform;

/// Bit n stands for layer n (0-31).
using LayerMask = std::uint32_t;

/// Whether a query sees trigger colliders. By default it does.
enum class QueryTriggers { Collide, Ignore };

/// What a ray cast hit first.
struct RaycastHit {
    Ref<BoxCollider> Collider;
    /// World units from the ray's origin to Point.
    float Distance = 0;
    /// Where the ray enters the box, world space.
    Vector3 Point;
    /// Unit normal of the face entered, world space.
    Vector3 Normal;

    /// The object carrying the collider (not an ancestor), or nullptr when it is gone.
    GameObject* Object() const;
    Transform* transform() const;
};

/// Queries against the box colliders of the current scene: enabled colliders on active objects, with each box
/// placed by its object's whole world transform at the moment of the query.
class Physics {
public:
    static constexpr LayerMask AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The mask holding only this layer (0-31).
    static constexpr LayerMask Layer(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

    /// The nearest collider on a layer in layerMask that the ray enters within maxDistance world units.
    /// A box the ray starts inside is not hit; a zero direction hits nothing. Equal distances keep the first found.
    static bool Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Collide);
    /// The same against a given scene's colliders.
    static bool Raycast(Scene& scene, const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Collide);
    /// True when a sphere (radius in world units) touches any collider on a layer in layerMask.
    static bool CheckSphere(Vector3 center, float radius, LayerMask layerMask = AllLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(Scene& scene, Vector3 center, float radius, LayerMask layerMask = AllLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
};

} // namespace Engine
