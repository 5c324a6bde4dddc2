#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/SequenceHandle.h"

#include <string>
#include <vector>

class Decimal;

namespace Engine {
class WorldText;
}

namespace Tarvik {

class UpImg;

/// The world-space canvas above a standing building: the revenue figure that rises at every payment and the
/// upgrade-available arrow. Made from the template "MapEtc/BuildingCanvas" and lives under its building.
/// Main thread only.
class BuildingCanvas : public InstanceBehaviour {
    ENGINE_COMPONENT(BuildingCanvas, "Tarvik.BuildingCanvas")
public:
    /// The upgrade-available arrow; set in the template.
    Engine::Ref<Tarvik::UpImg> UpImg;
    /// The group that rises with each revenue; set in the template.
    Engine::Ref<Engine::Transform> MoneyMain;
    /// The revenue figure; set in the template.
    Engine::Ref<Engine::WorldText> MoneyTmp;

    /// Shows the canvas with the figure hidden and the arrow hidden.
    void Initialize();
    /// Shows amount abbreviated and plays the rising figure again from its start.
    void ShowRevenue(const ::Decimal& amount);
    /// Shows or hides the upgrade-available arrow.
    void SetStateUpImg(bool active);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
    /// Refuses a canvas template that leaves UpImg, MoneyMain or MoneyTmp empty.
    std::optional<Engine::DataFault> CheckLoadedData() const override;

protected:
    void Awake() override;

private:
    /// The rise then fade of the figure: built once, paused, and restarted at every revenue.
    Engine::SequenceHandle seq;
};

} // namespace Tarvik
