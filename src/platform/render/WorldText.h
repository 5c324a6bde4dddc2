#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace Engine {

/// A line of text placed in the 3D scene at its object's position (the worksite price, a reward figure),
/// depth-tested against the scene and drawn after it, with the glyphs of the mesh text (platform/text) in the
/// default font.
class WorldText final : public Component {
    ENGINE_COMPONENT(WorldText, "Engine.WorldText")
public:
    WorldText() = default;

    std::string Text;
    Color TextColor = Color::White();
    /// The height of one line in world units, before the object's scale.
    float LineHeight = 1.0f;
    /// Turned to face the camera every frame; otherwise it faces back along its object's forward axis.
    bool FaceCamera = true;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
