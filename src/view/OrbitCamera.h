#pragma once
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/OperationTable.h"
#include "view/FocusPoint.h"

/// Keeps its object a fixed distance behind a focus object and turns it round that object by a yaw and a pitch,
/// easing the rotation toward the wanted one. Main thread only.
class OrbitCamera : public Engine::Component {
    ENGINE_COMPONENT(OrbitCamera, "OrbitCamera")
public:
    /// The focus object; the camera does nothing while it is missing.
    FocusPoint* Target() const { return _target.Get(); }
    void SetTarget(FocusPoint* target) { _target = target; }
    /// The wanted yaw in degrees, 0 up to 360.
    float Yaw() const;
    /// The wanted pitch in degrees, 0 up to 360.
    float Pitch() const;

    /// Turns the wanted rotation by the deltas in degrees, then holds it within the focus object's limits.
    /// Ignored while the focus object is missing or a delta is not finite.
    void Move(float yawDelta, float pitchDelta);

    /// The angle in degrees between two rotations as the limits measure it: 0 below about 0.162 degrees.
    static float OffsetAngle(Engine::Quaternion a, Engine::Quaternion b);

    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;
    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (!_target) fieldNames.push_back("_target");
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyConstraints();

    Engine::Ref<FocusPoint> _target;
    float _distance = 5;
    float _damping = 2;
    Engine::Quaternion _pitch;
    Engine::Quaternion _yaw;
    Engine::Quaternion _targetRotation;
};
