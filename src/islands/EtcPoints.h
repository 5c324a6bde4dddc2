#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

class Building;
class BuildingCanvas;

/// A building's two named points: where its revenue canvas stands and where customers walk to.
class EtcPoints : public InstanceBehaviour {
    ENGINE_COMPONENT(EtcPoints, "Tarvik.EtcPoints")
public:
    /// Resource path of the canvas template.
    static constexpr std::string_view CanvasTemplate = "MapEtc/BuildingCanvas";

    /// Where the building's canvas stands; set in the template.
    Engine::Ref<Engine::Transform> CanvasPoint;
    /// The point customers walk to; set in the template.
    Engine::Ref<Engine::Transform> EntrancePoint;

    /// The canvas made for the building; empty until one is made.
    Tarvik::BuildingCanvas* BuildingCanvas() const { return _buildingCanvas.Get(); }

    /// Makes the building's canvas at CanvasPoint, under the building, and prepares it. A missing template is
    /// reported once per resource folder; the building then stands without a canvas.
    void CreateCanvas(Building& building);
    /// Fills EntrancePoint and CanvasPoint from the descendants of those names (empty when absent); an editor
    /// helper that the game never calls.
    void FindPoints();

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    Engine::Ref<Tarvik::BuildingCanvas> _buildingCanvas;
};

} // namespace Tarvik
