#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace Tarvik {

class Building;
class UpgradeParticles;

/// The entry point of the upgrade feedback that the buy button calls. Main thread only.
class ParticleManager : public MonoSingleton<ParticleManager> {
    ENGINE_COMPONENT(ParticleManager, "Tarvik.ParticleManager")
public:
    /// The scene's upgrade effect; set in the editor.
    Engine::Ref<Tarvik::UpgradeParticles> UpgradeParticles;

    /// The building swell.
    void PlayTween(Building& building);
    /// The particles over building.
    void PlayParticles(Building& building);
    /// Hides the particles 0.2 s from now.
    void StopParticles();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
