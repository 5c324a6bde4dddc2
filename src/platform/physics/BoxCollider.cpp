#include "platform/physics/BoxCollider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

namespace Engine {

ENGINE_REGISTER(BoxCollider)

void BoxCollider::Reflect(FieldVisitor& visitor) {
    visitor.Field("center", Center);
    visitor.Field("size", Size);
    visitor.Field("isTrigger", IsTrigger);
}

// Joining the world at enable and leaving at disable keeps its list equal to "enabled on an active object",
// so queries never have to test either flag.
void BoxCollider::OnEnable() {
    gameObject()->GetScene().Service<PhysicsWorld>().Add(this);
}

void BoxCollider::OnDisable() {
    if (auto* world = gameObject()->GetScene().FindService<PhysicsWorld>()) world->Remove(this);
}

} // namespace Engine
