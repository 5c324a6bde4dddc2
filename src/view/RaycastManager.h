#pragma once
#include "core/MonoSingleton.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Physics.h"

#include <cstdint>

namespace Tarvik {

/// Dispatches taps: for a release that was not a drag and does not lie over the UI, casts a ray from the main
/// camera through the release point and runs the tap action of the tap target on the object hit first.
/// Main thread only; the dispatch runs inside the drag detector's frame step.
class RaycastManager : public MonoSingleton<RaycastManager> {
    ENGINE_COMPONENT(RaycastManager, "Tarvik.RaycastManager")
public:
    /// Physics layers the tap ray can hit, one bit per layer (bit 31 makes it negative); set in the editor.
    std::int32_t layerMask = 0;

    /// Handler of "ScreenPosition": remembers the release point (screen pixels).
    void ScreenPosition(Engine::Vector2 position);
    /// Handler of "DragControl": the tap dispatch for the release point heard just before.
    void DragControl(bool dragged);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Start() override;

private:
    /// How far the tap ray reaches, world units.
    static constexpr float MaxDistance = 1000.0f;

    /// The object carrying the nearest collider on the ray through screenPosition, worked out at each call;
    /// nullptr when nothing is hit or the scene has no main camera.
    Engine::GameObject* RaycastObject() const;

    Engine::Vector2 screenPosition;
};

} // namespace Tarvik
