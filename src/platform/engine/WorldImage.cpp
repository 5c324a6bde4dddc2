/*
 * Exposes the image's texture path, tint, size and camera-facing flag as named fields, and enters
 * or leaves the scene's RenderSystem as it is enabled or disabled.
 */
#include "platform/engine/WorldImage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/RenderSystem.h"

namespace Engine {

void WorldImage::Reflect(FieldVisitor& visitor) {
    visitor.Field("TexturePath", TexturePath);
    visitor.Field("Tint", Tint);
    visitor.Field("Size", Size);
    visitor.Field("FaceCamera", FaceCamera);
}

void WorldImage::OnEnable() {
    // The scene is reached through the owning object, so the component must already be attached.
    gameObject()->GetScene().Service<RenderSystem>().Add(this);
}
void WorldImage::OnDisable() {
    gameObject()->GetScene().Service<RenderSystem>().Remove(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::WorldImage)
