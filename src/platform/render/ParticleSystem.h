#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

#include <vector>

namespace Engine {

struct BillboardItem;

/// A burst of small camera-facing quads that fly out from its object and fade, endlessly, in game time. It
/// plays from the start whenever its object becomes active and stops while it is inactive, so showing the
/// object is what starts it. The layout is fixed (no random draws), so pictures of it are reproducible.
class ParticleSystem final : public Component {
    ENGINE_COMPONENT(ParticleSystem, "Engine.ParticleSystem")
public:
    ParticleSystem() = default;

    /// Quads alive at once.
    int Count = 16;
    /// Seconds each quad flies before it starts again at the centre.
    float Lifetime = 0.8f;
    /// Distance a quad covers in one lifetime, world units before the object's scale.
    float Spread = 0.6f;
    /// Edge of a quad, world units before the object's scale.
    float Size = 0.08f;
    Color Tint = Color::White();

    /// Seconds of game time since the object last became active.
    float PlayTime() const { return _time; }
    /// Whether it plays now (its object is active).
    bool IsPlaying() const { return EnableCalled(); }
    /// Appends the quads of this moment; the render list calls it.
    void AppendQuads(std::vector<BillboardItem>& out) const;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _time = 0;
};

} // namespace Engine
