#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

/// Walks its object by the "Horizontal" and "Vertical" axes and jumps on "Jump" while grounded, through the
/// character controller on the same object. Main thread only.
class _CharacterMover : public Engine::Component {
    ENGINE_COMPONENT(_CharacterMover, "Tarvik._CharacterMover")
public:
    float moveSpeed = 5;
    float jumpHeight = 2;
    /// Below 0 for a jump to be possible.
    float gravity = -9.81f;
    Engine::Ref<Engine::Transform> groundCheck;
    float groundDistance = 0.4f;
    /// Layers of the ground, as a bit set (-1: all).
    std::int32_t groundMask = -1;

    /// The vertical speed, for checks.
    const Engine::Vector3& Velocity() const { return velocity; }

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::CharacterController> controller;
    Engine::Vector3 velocity;
    bool isGrounded = false;
};

} // namespace Tarvik
