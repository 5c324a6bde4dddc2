#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine {

/// A solid box for ray casts, sphere checks and the character controller. Center and Size are in the object's
/// local space, so the box turns, moves and scales with the object's whole chain of transforms as it is at the
/// moment of each query. Only enabled colliders on objects active in the hierarchy take part.
class BoxCollider final : public Component {
    ENGINE_COMPONENT(BoxCollider, "Engine.BoxCollider")
public:
    BoxCollider() = default;

    /// The box's middle in local space.
    Vector3 Center{};
    /// Full edge lengths in local space; a zero edge makes a flat box that rays can still hit.
    Vector3 Size{1.0f, 1.0f, 1.0f};
    /// Triggers are hit by ray casts and sphere checks (unless a query ignores them) but never block movement.
    bool IsTrigger = false;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
