#include "platform/engine/WorldText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSystem.h"

namespace Engine {

void WorldText::Reflect(FieldVisitor& visitor) {
    // FIXME: visit Text, TextColor, LineHeight and FaceCamera once platform/engine/Reflection.h exists.
    Component::Reflect(visitor);
}

void WorldText::OnEnable() { gameObject()->GetScene().Service<RenderSystem>().Add(this); }
void WorldText::OnDisable() { gameObject()->GetScene().Service<RenderSystem>().Remove(this); }

} // namespace Engine

ENGINE_REGISTER(Engine::WorldText)
