/*
 * Moves a character in two passes each frame, first along the ground by the input axes, then
 * vertically by a speed that is kept between frames. The ground test comes first because both the
 * landing reset and the jump depend on it.
 */
#include "devtools/CharacterMover.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

#include <cmath>

namespace Tarvik {

void _CharacterMover::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("moveSpeed", moveSpeed);
    visitor.Field("jumpHeight", jumpHeight);
    visitor.Field("gravity", gravity);
    visitor.Field("groundCheck", groundCheck);
    visitor.Field("groundDistance", groundDistance);
    visitor.Field("groundMask", groundMask);
}

void _CharacterMover::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!groundCheck) fieldNames.push_back("groundCheck");
}

void _CharacterMover::Start() {
    controller = GetComponent<Engine::CharacterController>();
}

void _CharacterMover::Update() {
    if (!controller) return;
    const float dt = Engine::Time::DeltaTime();
    isGrounded =
        groundCheck && Engine::Physics::CheckSphere(gameObject()->GetScene(), groundCheck->Position(), groundDistance,
                                                    static_cast<Engine::LayerMask>(groundMask));
    // Stops the fall speed from building up while standing; the small downward rest keeps pressing
    // the character to the ground. Rising speed is left alone, so a jump just begun is not
    // cancelled.
    if (isGrounded && velocity.y < 0) velocity.y = -2.0f;
    const float h = Engine::Input::GetAxis("Horizontal");
    const float v = Engine::Input::GetAxis("Vertical");
    controller->Move((transform()->Right() * h + transform()->Forward() * v) * (moveSpeed * dt));
    // A zero or upward gravity, or a negative height, has no real jump speed: the square root would be NaN.
    const float lift = jumpHeight * -2.0f * gravity;
    // From v * v = 2 * g * h: height 2 and gravity -9.81 give a lift of 39.24 and a speed of about
    // 6.26.
    if (Engine::Input::GetButtonDown("Jump") && isGrounded && lift >= 0) velocity.y = std::sqrt(lift);
    // Time enters twice, once turning gravity into speed and once, below, turning speed into
    // distance.
    velocity.y += gravity * dt;
    controller->Move(velocity * dt);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::_CharacterMover)
