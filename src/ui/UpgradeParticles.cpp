/*
 * Plays the two parts of the upgrade feedback: a scale tween on the building itself, and a
 * particle object moved over it. The particles are started and ended by switching SubMain's
 * object, which Start hides at first. Stop only schedules the hiding, so the object stays visible
 * for a moment after the call.
 */
#include "ui/UpgradeParticles.h"

#include "islands/Building.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/tween/Tween.h"

namespace Tarvik {

void UpgradeParticles::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("SubMain", SubMain);
    visitor.Field("ParticleSystems", ParticleSystems);
}

void UpgradeParticles::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!SubMain) fieldNames.push_back("SubMain");
}

void UpgradeParticles::Start() {
    if (SubMain) SubMain->gameObject()->SetActive(false);
}

void UpgradeParticles::PlayScale(Building& building) {
    Engine::Transform* target = building.transform();
    const float s = target->LocalScale().x;
    // A swell still running jumps to its end, the scale it started from, before the next one begins.
    Engine::Tween::Kill(target, true);
    // Two yoyo loops of 0.05 s go out and back: with no swell running, a building at scale 2 grows
    // to 2.2 and returns to 2. The target is uniform, taken from the x scale alone.
    Engine::Tween::LocalScale(target, {1.1f * s, 1.1f * s, 1.1f * s}, 0.05f)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetAutoKill(true)
        .Play();
}

void UpgradeParticles::PlayParticles(Building& building) {
    if (!SubMain) return;
    Engine::Transform* from = building.transform();
    transform()->SetRotation(from->Rotation());
    transform()->SetPosition(from->Position());
    // The collider size is scaled by the building's x scale and enlarged by 1.75: a side of 2 on a
    // building at scale 1 gives 3.5.
    const float factor = from->LocalScale().x * 1.75f;
    const Engine::Vector3 size = building.ColliderSize();
    transform()->SetLocalScale({size.x * factor, size.y * factor, size.z * factor});
    // Shown last, so the effect appears already in place and at its size.
    SubMain->gameObject()->SetActive(true);
}

void UpgradeParticles::Stop() {
    if (!SubMain) return;
    Engine::Tween::NewSequence(this).AppendInterval(HideAfter).AppendCallback(
        [self = Engine::Ref<UpgradeParticles>(this)] {
            if (self && self->SubMain) self->SubMain->gameObject()->SetActive(false);
        });
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::UpgradeParticles)
