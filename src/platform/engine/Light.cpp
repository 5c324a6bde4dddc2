/*
 * Exposes a light's colour and intensity as named fields, and adds the light to its scene's
 * RenderSystem on enable, taking it out again on disable.
 */
#include "platform/engine/Light.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/RenderSystem.h"

namespace Engine {

void Light::Reflect(FieldVisitor& visitor) {
    visitor.Field("LightColor", LightColor);
    visitor.Field("Intensity", Intensity);
}

void Light::OnEnable() {
    gameObject()->GetScene().Service<RenderSystem>().Add(this);
}
void Light::OnDisable() {
    gameObject()->GetScene().Service<RenderSystem>().Remove(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Light)
