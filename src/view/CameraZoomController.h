#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

namespace Engine {
class VirtualCamera;
}

namespace Tarvik {

/// Turns two-finger pinches into a target orthographic size and eases the virtual camera's lens toward it
/// every frame; after each island is built it sets the zoom limits from the island's size. Main thread only.
class CameraZoomController : public InstanceBehaviour {
    ENGINE_COMPONENT(CameraZoomController, "Tarvik.CameraZoomController")
public:
    /// The camera whose orthographic lens size is driven; set in the editor.
    Engine::Ref<Engine::VirtualCamera> mirvexCamera;

    /// Handler of "AfterCreateMap": the widest zoom becomes the island's CameraClampSize (kept within 5 ... 100)
    /// and the target half of it; the lens eases there from the size it has.
    void AfterCreateMap();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Pixels of change in the spread of two fingers times this give the change of the target size.
    static constexpr float PinchFactor = -0.1f;
    /// The widest zoom any island may set.
    static constexpr float LargestSize = 100;

    /// Target sizes, world units: the closest zoom, the widest (replaced per island) and the one eased toward;
    /// the easing rate is per second of game time. All are the code's own, not set in the editor.
    float minSize = 5;
    float maxSize = 60;
    float zoomLerpSpeed = 10;
    float targetSize = 25;
};

} // namespace Tarvik
