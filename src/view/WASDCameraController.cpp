#include "view/WASDCameraController.h"

#include "platform/input/Input.h"

namespace Tarvik {
namespace {
// Below the range it becomes the lower bound, otherwise above it the upper one.
float ClampTo(float value, Engine::Vector2 range) {
    if (value < range.x) return range.x;
    if (value > range.y) return range.y;
    return value;
}
} // namespace

void WASDCameraController::Start() {
    Engine::OrbitalFollow* follow = MirvexOrbitalFollow.Get();
    if (!follow) return;
    verticalRotRange = follow->VerticalAxis.Range;
    currentZoom = follow->Radius;
    rotClampVertical = follow->VerticalAxis.Value;
    _copied = true;
}

void WASDCameraController::FixedUpdate() {
    if (movementEnabled) HandleInput();
}

void WASDCameraController::HandleInput() {
    // Without its target or its follow (or without the follow's values copied) the joystick has nothing to
    // drive; the scene load reported which is missing.
    Engine::Transform* target = Target.Get();
    Engine::OrbitalFollow* follow = MirvexOrbitalFollow.Get();
    if (!target || !follow || !_copied) return;

    rotHorizontal += Engine::Input::GetAxis("RotateX");
    rotClampVertical = ClampTo(rotClampVertical - Engine::Input::GetAxis("RotateY"), verticalRotRange);
    follow->HorizontalAxis.Value = rotHorizontal;
    follow->VerticalAxis.Value = rotClampVertical;

    // The new directions come from the rotation just set, not read back through the hierarchy.
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(0, rotHorizontal, 0);
    target->SetRotation(rotation);
    Engine::Vector3 direction = rotation * Engine::Vector3::Forward() * Engine::Input::GetAxis("MoveZ") +
                                rotation * Engine::Vector3::Right() * Engine::Input::GetAxis("MoveX");
    const float length = direction.Magnitude();
    direction = length > 0.00001f ? direction / length : Engine::Vector3::Zero();
    target->SetPosition(SetClamp(target->Position() + direction * moveSpeed));

    currentZoom = ClampTo(currentZoom + Engine::Input::GetAxis("Zoom") * zoomSpeed, zoomRange);
    follow->Radius = currentZoom;
}

Engine::Vector3 WASDCameraController::SetClamp(Engine::Vector3 position) const {
    // x first, then z, with the same bounds; y stays.
    position.x = ClampTo(position.x, moveRange);
    position.z = ClampTo(position.z, moveRange);
    return position;
}

void WASDCameraController::Reflect(Engine::FieldVisitor& visitor) {
    visitor.Field("Target", Target);
    visitor.Field("MirvexOrbitalFollow", MirvexOrbitalFollow);
}

void WASDCameraController::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Target) fieldNames.push_back("Target");
    if (!MirvexOrbitalFollow) fieldNames.push_back("MirvexOrbitalFollow");
}

void WASDCameraController::Operations(Engine::OperationTable& table) {
    table.Add("SetEnabling", &WASDCameraController::SetEnabling);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::WASDCameraController)
