#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Which sides of the character met a collider during the last Move; a bit set.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

/// Moves its object through the scene's solid box colliders without entering them. The character is an upright
/// box Radius*2 wide and Height tall around Center (offset from the object's world position), whatever the
/// object's rotation and scale. Triggers and colliders on the character's own object never block it.
class CharacterController final : public Component {
    ENGINE_COMPONENT(CharacterController, "Engine.CharacterController")
public:
    CharacterController() = default;

    /// Offset of the character's box from the object's world position, world units.
    Vector3 Center{};
    float Radius = 0.5f;
    float Height = 2.0f;
    /// The gap, world units, that a blocked move leaves between the character and the box that stopped it.
    float SkinWidth = 0.001f;

    /// Moves by motion (world units) one axis at a time, x then z then y, stopping each axis SkinWidth short of
    /// the first box in the way. Boxes the character already overlaps at the start do not hold it, so it can walk out
    /// of them.
    CollisionFlags Move(Vector3 motion);
    /// True when the last Move was stopped from below.
    bool IsGrounded() const { return _grounded; }
    CollisionFlags LastFlags() const { return _flags; }

    void Reflect(FieldVisitor& visitor) override;

private:
    bool _grounded = false;
    CollisionFlags _flags = CollisionFlags::None;
};

} // namespace Engine
