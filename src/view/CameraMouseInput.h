#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"
#include "view/OrbitCamera.h"

/// Turns drags of the primary mouse button into turns of an orbit camera: a drag over the screen's height is a
/// turn of 360 degrees, on both axes. Main thread only.
class CameraMouseInput : public Engine::Component {
    ENGINE_COMPONENT(CameraMouseInput, "CameraMouseInput")
public:
    void Reflect(Engine::FieldVisitor& visitor) override { visitor.Field("_cam", _cam); }
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (!_cam) fieldNames.push_back("_cam");
    }

protected:
    void Update() override;

private:
    Engine::Ref<OrbitCamera> _cam;
    Engine::Vector3 _prevMousePos{};
};
