#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Tarvik {

/// Tells taps from drags: watches one pointer every frame (the touch on phones, the primary mouse button
/// elsewhere) and at each release raises "ScreenPosition" with the release point, then "DragControl" with the
/// verdict. Main thread only.
///
/// | state   | event                       | effect                                                        |
/// |---------|-----------------------------|---------------------------------------------------------------|
/// | any     | press                       | pressed; start point recorded; dragged false                  |
/// | pressed | move or held frame          | dragged = distance from the start > dragThreshold (strict)    |
/// | pressed | second finger down          | the gesture becomes a drag for good                           |
/// | any     | release                     | measured once more at the release point, idle, both events    |
/// A release whose press was never seen, and a gesture whose press lay over the UI, report a drag.
class DragDetector : public Engine::Component {
    ENGINE_COMPONENT(DragDetector, "Tarvik.DragDetector")
public:
    /// Distance in screen pixels beyond which a gesture is a drag; set in the editor. A negative or non-finite
    /// value is reported when the component wakes and 3 is used instead.
    float dragThreshold = DefaultThreshold;

    /// Whether the gesture under way, or the last one reported, is a drag.
    bool dragged() const { return _dragged; }

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float DefaultThreshold = 3.0f;

    void Press(Engine::Vector2 position);
    void Measure(Engine::Vector2 position);
    void Release(Engine::Vector2 position);
    void UpdateTouch();
    void UpdateMouse();

    bool _dragged = false;
    Engine::Vector2 startPosition;
    bool inputDown = false;
    /// The press of the gesture under way began over the UI (so a panel that hides itself under a held finger
    /// cannot pass the release on to the island behind it).
    bool pressOverUi = false;
    /// More than one finger was down during the gesture under way (a pinch is never a tap).
    bool multiTouch = false;
};

} // namespace Tarvik
