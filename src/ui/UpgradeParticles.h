#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Tarvik {

class Building;

/// The one upgrade effect of the island: the building swell and a particle burst placed over the building
/// just bought, hidden 0.2 s after the buy button is let go. Main thread only.
class UpgradeParticles : public InstanceBehaviour {
    ENGINE_COMPONENT(UpgradeParticles, "Tarvik.UpgradeParticles")
public:
    /// Seconds of game time from the end of a hold to the hiding of the effect.
    static constexpr float HideAfter = 0.2f;

    /// The visible part, shown and hidden through its object; its particle systems play while it is shown.
    Engine::Ref<Engine::Transform> SubMain;
    /// The effect's particle systems; not read by code (they play when SubMain shows).
    std::vector<Engine::Ref<Engine::ParticleSystem>> ParticleSystems;

    /// The building swells to 1.1 times its scale of this moment and back in 0.1 s; a swell still running is
    /// completed first.
    void PlayScale(Building& building);
    /// Places the effect on building, sized to its tap collider, and shows it.
    void PlayParticles(Building& building);
    /// Hides the effect 0.2 s from now; such waits are never cancelled or merged.
    void Stop();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Start() override;
};

} // namespace Tarvik
