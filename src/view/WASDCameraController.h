#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "platform/ui/OperationTable.h"
#include "platform/vcam/OrbitalFollow.h"

namespace Tarvik {

/// A joystick camera: while switched on, every fixed step turns and moves Target with the named axes "RotateX",
/// "RotateY", "MoveX", "MoveZ" and "Zoom", and drives the orbital follow's axis values and radius. Off until
/// SetEnabling(true); its values persist across switchings. Main thread only.
class WASDCameraController : public Engine::Component {
    ENGINE_COMPONENT(WASDCameraController, "Tarvik.WASDCameraController")
public:
    /// The object the joystick turns and moves.
    Engine::Ref<Engine::Transform> Target;
    /// Receives the horizontal and vertical axis values and the radius.
    Engine::Ref<Engine::OrbitalFollow> MirvexOrbitalFollow;

    /// Switches the joystick on or off.
    void SetEnabling(bool enabled) { movementEnabled = enabled; }

    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;
    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void HandleInput();
    /// The position with its x and z held to moveRange.
    Engine::Vector3 SetClamp(Engine::Vector3 position) const;

    float moveSpeed = 1;
    float zoomSpeed = 0.2f;
    Engine::Vector2 verticalRotRange{};
    Engine::Vector2 zoomRange{20, 100};
    float currentZoom = 0;
    float rotClampVertical = 0;
    float rotHorizontal = 0;
    Engine::Vector2 moveRange{-50, 50};
    bool movementEnabled = false;
    bool _copied = false;
};

} // namespace Tarvik
