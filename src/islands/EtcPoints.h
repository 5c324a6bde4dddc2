#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

class BuildingCanvas;

/// A building's two named points: where its revenue canvas stands and where customers walk to.
class EtcPoints : public InstanceBehaviour {
    ENGINE_COMPONENT(EtcPoints, "Tarvik.EtcPoints")
public:
    /// Where the building's canvas stands; set in the template.
    Engine::Ref<Engine::Transform> CanvasPoint;
    /// The point customers walk to; set in the template.
    Engine::Ref<Engine::Transform> EntrancePoint;

    /// The canvas made for the building; empty until one is made.
    Tarvik::BuildingCanvas* BuildingCanvas() const { return _buildingCanvas.Get(); }

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    Engine::Ref<Tarvik::BuildingCanvas> _buildingCanvas;
};

} // namespace Tarvik
