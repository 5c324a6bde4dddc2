#pragma once
#include "core/RayTriggerBase.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenHandle.h"

#include <string>
#include <vector>

namespace Engine {
class WorldText;
}

namespace Tarvik {

/// The worksite marker: stands on the next site to buy, shows its price, bobs its pointer while the price is
/// affordable, and buys the site when tapped. Main thread only.
class WorksiteLocation : public RayTriggerBase {
    ENGINE_COMPONENT(WorksiteLocation, "Tarvik.WorksiteLocation")
public:
    /// The pointer above the marker; set in the template.
    Engine::Ref<Engine::Transform> Pointer;
    /// The price; set in the template.
    Engine::Ref<Engine::WorldText> MoneyTmp;

    /// Prepares the marker once: the pointer's bob (paused), the price turned to the camera, the tap action,
    /// and the marker hidden.
    void Initialize();
    /// Shows buildingCost abbreviated; bobs the pointer when buyable, hides and pauses it otherwise.
    void Show(int buildingCost, bool buyable);

    /// Whether the pointer's bob plays now.
    bool PointerBobbing() const { return pointerTween.IsPlaying(); }

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

private:
    Engine::TweenHandle pointerTween;
};

} // namespace Tarvik
