#include "platform/engine/WorldImage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSystem.h"

namespace Engine {

void WorldImage::Reflect(FieldVisitor& visitor) {
    // FIXME: visit TexturePath, Tint, Size and FaceCamera once platform/engine/Reflection.h exists.
    Component::Reflect(visitor);
}

void WorldImage::OnEnable() { gameObject()->GetScene().Service<RenderSystem>().Add(this); }
void WorldImage::OnDisable() { gameObject()->GetScene().Service<RenderSystem>().Remove(this); }

} // namespace Engine

ENGINE_REGISTER(Engine::WorldImage)
