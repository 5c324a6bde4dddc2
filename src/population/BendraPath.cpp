/*
 * Ties a unit's SplineController to the spline this path holds. SetController has to come first,
 * because SetControllerState acts through the reference it stores.
 */
#include "population/BendraPath.h"

#include "platform/scene/Reflection.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineController.h"

namespace Tarvik {

void BendraPath::SetController(Engine::SplineController& splineController) {
    SplineController = &splineController;
    splineController.SetSpline(BendraSpline.Get());
}

void BendraPath::SetControllerState(bool isEnabled) {
    if (Engine::SplineController* controller = SplineController.Get()) controller->SetEnabled(isEnabled);
}

void BendraPath::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("BendraSpline", BendraSpline);
    visitor.Field("SplineController", SplineController);
}

// The controller is not reported when empty, because it is bound at run time through SetController
// and not in the editor.
void BendraPath::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!BendraSpline) fieldNames.emplace_back("BendraSpline");
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BendraPath)
