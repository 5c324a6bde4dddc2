/*
 * Lists the text's four settings for reflection, and ties its membership of the scene's
 * RenderSystem to being enabled: it joins in OnEnable and leaves in OnDisable.
 */
#include "platform/render/WorldText.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

namespace Engine {

void WorldText::Reflect(FieldVisitor& visitor) {
    visitor.Field("Text", Text);
    visitor.Field("TextColor", TextColor);
    visitor.Field("LineHeight", LineHeight);
    visitor.Field("FaceCamera", FaceCamera);
}

void WorldText::OnEnable() {
    JoinService<RenderSystem>(this);
}
void WorldText::OnDisable() {
    LeaveService<RenderSystem>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::WorldText)
