#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

namespace Engine {
class Spline;
class SplineController;
} // namespace Engine

namespace Tarvik {

/// The object that holds one unit's spline path, a pooled copy of PathManager's template. Main thread only.
class BendraPath : public InstanceBehaviour {
    ENGINE_COMPONENT(BendraPath, "Tarvik.BendraPath")
public:
    /// The spline the unit follows; set in the template.
    Engine::Ref<Engine::Spline> BendraSpline;
    /// The unit's controller bound to this path (it belongs to the unit, not to the path).
    Engine::Ref<Engine::SplineController> SplineController;

    /// Binds the controller: it now follows BendraSpline.
    void SetController(Engine::SplineController& splineController);
    /// Switches the bound controller on or off; nothing when none is bound.
    void SetControllerState(bool isEnabled);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
