/*
 * Lists the picture's four settings for reflection, and ties its membership of the scene's
 * RenderSystem to being enabled: it joins in OnEnable and leaves in OnDisable.
 */
#include "platform/render/WorldImage.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

namespace Engine {

void WorldImage::Reflect(FieldVisitor& visitor) {
    visitor.Field("TexturePath", TexturePath);
    visitor.Field("Tint", Tint);
    visitor.Field("Size", Size);
    visitor.Field("FaceCamera", FaceCamera);
}

void WorldImage::OnEnable() {
    JoinService<RenderSystem>(this);
}
void WorldImage::OnDisable() {
    LeaveService<RenderSystem>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::WorldImage)
