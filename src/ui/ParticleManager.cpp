/*
 * Passes upgrade feedback on to the one UpgradeParticles object it refers to. With that reference
 * empty, each call returns without effect.
 */
#include "ui/ParticleManager.h"

#include "platform/scene/Reflection.h"
#include "ui/UpgradeParticles.h"

namespace Tarvik {

void ParticleManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("UpgradeParticles", UpgradeParticles);
}

// The name pushed here is the one Reflect gives the field.
void ParticleManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!UpgradeParticles) fieldNames.push_back("UpgradeParticles");
}

void ParticleManager::PlayTween(Building& building) {
    if (UpgradeParticles) UpgradeParticles->PlayScale(building);
}

void ParticleManager::PlayParticles(Building& building) {
    if (UpgradeParticles) UpgradeParticles->PlayParticles(building);
}

// The effect schedules the hiding itself, so this returns before the particles are gone.
void ParticleManager::StopParticles() {
    if (UpgradeParticles) UpgradeParticles->Stop();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ParticleManager)
