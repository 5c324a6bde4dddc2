/*
 * Enters an enabled light in the scene's render system, takes it out again when disabled, and
 * shows its colour and strength to field visitors.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

namespace Engine {

void Light::Reflect(FieldVisitor& visitor) {
    visitor.Field("LightColor", LightColor);
    visitor.Field("Intensity", Intensity);
}

void Light::OnEnable() {
    JoinService<RenderSystem>(this);
}
void Light::OnDisable() {
    LeaveService<RenderSystem>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Light)
