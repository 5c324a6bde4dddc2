#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Engine {

/// A directional light shining along its object's forward axis. Only the first enabled one lights the scene;
/// the ambient colour is the scene's (RenderSystem::SetAmbient).
class Light final : public Component {
    ENGINE_COMPONENT(Light, "Engine.Light")
public:
    Light() = default;

    Color LightColor = Color::White();
    /// Multiplies LightColor; 0 switches the light's contribution off.
    float Intensity = 1.0f;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
