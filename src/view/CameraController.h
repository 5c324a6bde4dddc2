#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Tarvik {

/// Pans the camera target by one-finger or mouse drags, once the first island is shown and while the pointer
/// is not over the UI: every pixel the pointer moves moves the target at once, with no smoothing.
/// Main thread only.
///
/// A frame that follows a skipped frame (input off, pointer over the UI), a switch between the touch and the
/// mouse, or a change of the finger under the pan only anchors the pan at the pointer, so the view never
/// jumps by the distance covered elsewhere.
class CameraController : public InstanceBehaviour {
    ENGINE_COMPONENT(CameraController, "Tarvik.CameraController")
public:
    /// The object the pan moves; set in the editor.
    Engine::Ref<Engine::Transform> Target;
    /// World units of target movement per pixel of pointer movement; set in the editor.
    float dragSpeed = 0.6f;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Update() override;

private:
    enum class Branch { None, Touch, Mouse };

    /// Moves Target in its own axes: sideways against the pointer, and twice as far backward or forward.
    void MoveCamera(Engine::Vector2 delta);
    void UpdateTouch();
    void UpdateMouse();

    Engine::Vector2 lastTouchPosition;
    bool isDragging = false;
    /// The branch that ran last frame (None after a skipped frame) and the finger it followed.
    Branch lastBranch = Branch::None;
    int lastFingerId = -1;
};

} // namespace Tarvik
