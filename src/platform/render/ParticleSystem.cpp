/*
 * Computes a looping burst of quads directly from the play time, keeping no state per particle.
 * OnEnable resets _time, Update advances it, and AppendQuads turns it into positions, sizes and
 * tints for the frame being built. The same time and fields therefore give the same quads.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/Time.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleSystem::Reflect(FieldVisitor& visitor) {
    visitor.Field("Count", Count);
    visitor.Field("Lifetime", Lifetime);
    visitor.Field("Spread", Spread);
    visitor.Field("Size", Size);
    visitor.Field("Tint", Tint);
}

void ParticleSystem::OnEnable() {
    _time = 0;
    JoinService<RenderSystem>(this);
}

void ParticleSystem::OnDisable() {
    LeaveService<RenderSystem>(this);
}

void ParticleSystem::Update() {
    _time += Time::DeltaTime();
}

void ParticleSystem::AppendQuads(std::vector<BillboardItem>& out) const {
    const int count = std::clamp(Count, 0, 1024);
    // Written as a negated comparison so that a NaN lifetime also returns here, before the
    // division by it.
    if (count == 0 || !(Lifetime > 0.0f) || !std::isfinite(Lifetime)) return;
    const Vector3 centre = transform()->Position();
    const Vector3 scale = transform()->LossyScale();
    // Directions on a golden-angle spiral over the upper half sphere, staggered in time so the burst is steady.
    constexpr float GoldenAngle = 2.39996323f;
    for (int i = 0; i < count; ++i) {
        // Midpoints of equal steps: a Count of 4 gives 0.125, 0.375, 0.625 and 0.875. The value
        // serves both as the height of the direction and as the head start in time.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // With _time 0.6, Lifetime 0.8 and share 0.375, 0.75 + 0.375 wraps to 0.125, an eighth of
        // the way out.
        const float phase = std::fmod(_time / Lifetime + share, 1.0f);
        const float up = share;
        const float around = std::sqrt(std::max(0.0f, 1.0f - up * up));
        const float angle = GoldenAngle * static_cast<float>(i);
        const Vector3 direction{around * std::cos(angle), up, around * std::sin(angle)};
        BillboardItem item;
        item.What = BillboardItem::Kind::Image;
        const float reach = Spread * phase;
        item.Position = centre + Vector3{direction.x * reach * scale.x, direction.y * reach * scale.y,
                                         direction.z * reach * scale.z};
        // A placeholder: RenderSystem turns the appended quads toward the camera.
        item.Rotation = Quaternion::Identity();
        item.Size = {Size * scale.x, Size * scale.x};
        item.Tint = Tint;
        // Full strength for most of the flight, fading over its last third.
        item.Tint.a *= std::min(1.0f, 3.0f * (1.0f - phase));
        out.push_back(std::move(item));
    }
}

} // namespace Engine

ENGINE_REGISTER(Engine::ParticleSystem)
