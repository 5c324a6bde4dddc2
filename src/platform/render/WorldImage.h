#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <string>

namespace Engine {

/// A picture on a quad placed in the 3D scene at its object's position (a canvas's backdrop or icon),
/// depth-tested against the scene and drawn after it.
class WorldImage final : public Component {
    ENGINE_COMPONENT(WorldImage, "Engine.WorldImage")
public:
    WorldImage() = default;

    /// A PNG in the resource folder ("Sprites/Coin"); empty draws a plain quad of Tint.
    std::string TexturePath;
    Color Tint = Color::White();
    /// Width and height in world units, before the object's scale.
    Vector2 Size{1, 1};
    /// Turned to face the camera every frame; otherwise it faces back along its object's forward axis.
    bool FaceCamera = true;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
