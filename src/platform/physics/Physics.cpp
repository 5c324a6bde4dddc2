/*
 * Answers ray casts and sphere checks against a scene's box colliders. The overloads without a
 * scene forward to the ones that take it, using the current scene. Ray casts validate their input
 * and go through the PhysicsWorld's tree, while sphere checks walk its collider list directly.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cassert>
#include <cmath>

namespace Engine {

namespace {
Scene& CurrentScene() {
    Scene* scene = Scene::Current();
    assert(scene && "Physics queries need a current scene");
    return *scene;
}
} // namespace

GameObject* RaycastHit::Object() const {
    BoxCollider* collider = Collider.Get();
    return collider ? collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* object = Object();
    return object ? object->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit, QueryTriggers triggers) {
    return Raycast(CurrentScene(), ray, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(Scene& scene, const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                      QueryTriggers triggers) {
    const Vector3 direction = ray.Direction.Normalized();
    // Written as a negated comparison so that a NaN distance is rejected too; infinity passes.
    if (direction.SqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    const Vector3 origin = ray.Origin;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    PhysicsWorld* world = scene.FindService<PhysicsWorld>();
    if (!world) return false;

    BoxEntry best{};
    // The unit direction makes distances world units: with direction (0, 0, 2), a face 6 units
    // ahead reports 6, not 3.
    BoxCollider* nearest = world->Raycast(origin, direction, maxDistance, layerMask, triggers, best);
    if (!nearest) return false;
    // The caller's hit is written only from here on, so a miss leaves its old contents in place.
    hit.Collider = nearest;
    hit.Distance = best.Distance;
    hit.Point = origin + direction * best.Distance;
    hit.Normal = best.Normal;
    return true;
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask layerMask, QueryTriggers triggers) {
    return CheckSphere(CurrentScene(), center, radius, layerMask, triggers);
}

bool Physics::CheckSphere(Scene& scene, Vector3 center, float radius, LayerMask layerMask, QueryTriggers triggers) {
    const PhysicsWorld* world = scene.FindService<PhysicsWorld>();
    if (!world) return false;
    for (BoxCollider* collider : world->Colliders()) {
        // Filtering comes first because placing a box walks the collider's whole parent chain.
        if (!PhysicsWorld::Accepts(*collider, layerMask, triggers)) continue;
        // The box is worked out afresh from the live transform, so this needs no refresh of the
        // world's cached boxes. The first touch ends the search.
        if (SphereTouches(WorldBox::Of(*collider->transform(), collider->Center, collider->Size), center, radius))
            return true;
    }
    return false;
}

} // namespace Engine
