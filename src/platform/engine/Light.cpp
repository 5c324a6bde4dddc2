#include "platform/engine/Light.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSystem.h"

namespace Engine {

void Light::Reflect(FieldVisitor& visitor) {
    // FIXME: visit LightColor and Intensity once platform/engine/Reflection.h exists.
    Component::Reflect(visitor);
}

void Light::OnEnable() { gameObject()->GetScene().Service<RenderSystem>().Add(this); }
void Light::OnDisable() { gameObject()->GetScene().Service<RenderSystem>().Remove(this); }

} // namespace Engine

ENGINE_REGISTER(Engine::Light)
