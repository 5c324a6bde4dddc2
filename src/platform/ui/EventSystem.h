#pragma once
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <vector>

namespace Engine {

class Graphic;

/// Sends the UI's pointer events, per pointer (the mouse's left button off mobile, each finger on mobile), in
/// the Frame phase, from the topmost raycast target under the pointer (see UiSystem):
/// - enter and exit: every frame the hovered chain (the target and its ancestors) is worked out anew; objects
///   that join it get enter, deepest first, objects that leave it get exit. So an element that stops being a
///   raycast target or becomes inactive under the pointer gets its exit, also during a press.
/// - down: at the press, to the nearest object at or above the target with a down handler.
/// - up: at the release, to the object that took the press (its down handler, or else its click handler),
///   wherever the pointer then is.
/// - click: after the up, when the release lands on the same nearest click handler as the press did.
/// A finger enters at its press and exits after its release. Exit and up reach their handlers as long as they
/// exist, active or not, so a hold always ends; enter, down and click reach only active, enabled handlers.
/// Handlers may hide, show, create or destroy elements, the one being clicked included.
///
/// Whether the primary pointer (the mouse, or the first touch on mobile) is over a raycast target is worked out
/// once per frame in Phase::InputSnapshot, right after the input snapshot, and answers
/// Input::IsPointerOverUi for the whole frame.
class EventSystem final : public SceneService {
public:
    static constexpr int MousePointerId = -1;
    /// Phase::InputSnapshot order of the pointer-over-UI test: after InputSystem's snapshot.
    static constexpr int OverUiHookOrder = InputSystem::HookOrder + 1000;
    /// Phase::Frame order of event dispatch: after every Update, before main-thread posts and tweens.
    static constexpr int DispatchHookOrder = -200;

    explicit EventSystem(Scene& scene);
    ~EventSystem() override;

    /// Whether the primary pointer was over a raycast target at this frame's snapshot.
    bool IsPointerOverUi() const { return _overUi; }
    /// Whether this pointer (a finger id, or MousePointerId) is over a raycast target now. On a touch platform
    /// MousePointerId stands for the primary pointer (the first touch), so a mouse-minded test still answers.
    bool IsPointerOverUi(int pointerId) const;

    /// Works out the primary pointer's over-UI flag (the InputSnapshot hook calls this).
    void UpdatePointerOverUi();
    /// Sends this frame's pointer events (the Frame hook calls this).
    void Process();

    /// The state of a pointer the system is following, or nullptr.
    const PointerEventData* Pointer(int pointerId) const;

private:
    struct PointerState {
        PointerEventData Data;
        std::vector<Ref<GameObject>> Hovered;
        Ref<GameObject> PressTarget;
        Ref<GameObject> ClickTarget;
        bool Seen = false;
    };

    void Hover(PointerState& pointer, Graphic* hit);
    void Press(PointerState& pointer, Graphic* hit);
    void Release(PointerState& pointer, Graphic* hit);
    void Move(PointerState& pointer, Vector2 position);

    Scene& _scene;
    Scene::HookId _overUiHook;
    Scene::HookId _dispatchHook;
    bool _overUi = false;
    std::map<int, PointerState> _pointers;
};

} // namespace Engine
