#pragma once
#include "core/RayTriggerBase.h"
#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenHandle.h"

#include <string>
#include <vector>

namespace Tarvik {

/// The ocean gift chest: floats bobbing at a point of the chest path, and when tapped opens its lid, shows
/// and pays its reward and waits for the manager to hide it. Only a floating chest opens: the collider stays
/// on the chest's own object, which is never deactivated. Main thread only.
///
/// | State    | Entered by                         | A tap                                   |
/// |----------|------------------------------------|-----------------------------------------|
/// | hidden   | first frame, Deactivate            | nothing                                 |
/// | floating | Activate (again: a new point)      | opens: lid, reward after 0.3 s, -> open |
/// | open     | a tap while floating               | nothing                                 |
class Chest : public RayTriggerBase {
    ENGINE_COMPONENT(Chest, "Tarvik.Chest")
public:
    /// Seconds from the tap to the reward.
    static constexpr float RewardDelay = 0.3f;

    /// The reward canvas; hidden except after an opening.
    Engine::Ref<Engine::Transform> Canvas;
    /// The visible chest, shown while it floats.
    Engine::Ref<Engine::GameObject> SubMain;
    /// The lid.
    Engine::Ref<Engine::GameObject> Cover;
    /// The reward figure on Canvas.
    Engine::Ref<Engine::WorldText> MoneyTmp;

    /// Shows the chest at a new point of the path and the chest panel.
    void Activate();
    /// Hides the chest, its reward and the chest panel; the object itself stays active.
    void Deactivate();
    /// Whether the chest floats (shown, opened or not).
    bool Floating() const;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Start() override;

private:
    void Open();
    void Reward();
    /// On the first island the chest keeps to the stretch of the path in front of the first view.
    bool Onboarding() const;
    Engine::Vector3 OnboardingPos() const;

    Engine::Color _alpha;
    bool _open = false;
    Engine::TweenHandle _bob;
};

} // namespace Tarvik
