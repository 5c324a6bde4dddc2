/*
 * Turns each frame's mouse or touch input into enter, exit, down, up and click calls on scene
 * objects. One hook caches whether the primary pointer is over the UI; a later one runs Process,
 * which moves each pointer, then hovers, presses and releases it against fresh raycasts. State is
 * kept per pointer id between frames, so a release can be matched with its press and a new hover
 * chain with the last one. Handlers run in the middle of this and may change the scene, so objects
 * are held through Ref and events are passed as copies.
 */
#include "platform/ui/EventSystem.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputFrame.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {
// The system whose answer Input::IsPointerOverUi gives; the latest made wins.
EventSystem* installed = nullptr;

// Filter for enter, down and click: a disabled or inactive handler must not begin an interaction.
bool Starting(const Component& component) {
    return component.IsActiveAndEnabled();
}
// Filter for exit and up: a handler disabled during a hold still hears that it ended.
bool Ending(const Component&) {
    return true;
}

// Nearest object at or above start with a component that implements Handler and passes the filter.
template <class Handler> GameObject* NearestHandler(GameObject* start, bool (*accept)(const Component&)) {
    for (GameObject* at = start; at;
         at = at->transform()->Parent() ? at->transform()->Parent()->gameObject() : nullptr) {
        // A destroyed object ends the search; its ancestors are not tried.
        if (!at->IsAlive()) return nullptr;
        for (const auto& component : at->Components())
            if (component->IsAlive() && dynamic_cast<Handler*>(component.get()) && accept(*component)) return at;
    }
    return nullptr;
}

// Calls every handler of the object; handlers are gathered first and checked again before each call, since an
// earlier handler may destroy, disable or add components.
template <class Handler, class Call>
void Send(GameObject* object, bool (*accept)(const Component&), const char* what, Call call) {
    if (!IsAlive(object)) return;
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->Components())
        if (component->IsAlive() && dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        // The Ref is empty if an earlier handler destroyed this component, and the filter is asked
        // again in case it was disabled.
        if (!component || !accept(*component)) continue;
        // Caught per handler, so one that throws does not keep the remaining ones, or the rest of
        // Process, from running.
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in a pointer ") + what + " handler on " + object->Name() + ": " +
                       error.what());
        }
    }
}

GameObject* ObjectOf(Graphic* hit) {
    return hit ? hit->gameObject() : nullptr;
}
} // namespace

EventSystem::EventSystem(Scene& scene) : _scene(scene) {
    _overUiHook = _scene.AddHook(
        Phase::InputSnapshot, [this] { UpdatePointerOverUi(); }, OverUiHookOrder);
    _dispatchHook = _scene.AddHook(
        Phase::Frame, [this] { Process(); }, DispatchHookOrder);
    installed = this;
    // The provider captures this, so the destructor has to clear it before the object goes away.
    Input::SetPointerOverUiProvider([this] { return _overUi; });
}

EventSystem::~EventSystem() {
    _scene.RemoveHook(_overUiHook);
    _scene.RemoveHook(_dispatchHook);
    // If a newer system has taken over, its provider must stay, so an older one being destroyed
    // leaves it alone.
    if (installed == this) {
        installed = nullptr;
        Input::SetPointerOverUiProvider({});
    }
}

// Casts a ray at the moment of the call, unlike the overload without an argument, which returns
// the flag cached at the snapshot. A finger id not in the current frame gives false.
bool EventSystem::IsPointerOverUi(int pointerId) const {
    const UiSystem* ui = _scene.FindService<UiSystem>();
    if (!ui) return false;
    if (pointerId == MousePointerId) {
        if (!Application::IsMobile()) return ui->Raycast(Input::MousePosition()) != nullptr;
        const auto& touches = Input::Frame().Touches();
        return !touches.empty() && ui->Raycast(touches.front().Position) != nullptr;
    }
    for (const Touch& touch : Input::Frame().Touches())
        if (touch.FingerId == pointerId) return ui->Raycast(touch.Position) != nullptr;
    return false;
}

void EventSystem::UpdatePointerOverUi() {
    // Cleared first, so a scene without a UiSystem reports false and not the previous frame's
    // answer.
    _overUi = false;
    const UiSystem* ui = _scene.FindService<UiSystem>();
    if (!ui) return;
    if (Application::IsMobile()) {
        const auto& touches = Input::Frame().Touches();
        _overUi = !touches.empty() && ui->Raycast(touches.front().Position) != nullptr;
    } else {
        _overUi = ui->Raycast(Input::MousePosition()) != nullptr;
    }
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto found = _pointers.find(pointerId);
    // Points into the map, so it is valid only until Process erases that pointer, as it does when
    // a finger ends.
    return found == _pointers.end() ? nullptr : &found->second.Data;
}

void EventSystem::Move(PointerState& pointer, Vector2 position) {
    // A pointer seen for the first time has no earlier position, so its delta is zero and not a
    // jump from the origin.
    pointer.Data.Delta = pointer.Seen ? position - pointer.Data.Position : Vector2();
    pointer.Data.Position = position;
    pointer.Seen = true;
}

// Compares the new chain of target and ancestors with the stored one. Going from button A to
// button B in the same panel sends exit to A and enter to B; the panel is in both chains and hears
// nothing. A null hit gives an empty chain, so everything hovered gets its exit.
void EventSystem::Hover(PointerState& pointer, Graphic* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* at = ObjectOf(hit); at;
         at = at->transform()->Parent() ? at->transform()->Parent()->gameObject() : nullptr)
        chain.emplace_back(at);
    pointer.Data.Hovered = Ref<GameObject>(ObjectOf(hit));
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& entry) { return entry == object; });
    };
    const std::vector<Ref<GameObject>> previous = std::move(pointer.Hovered);
    // Stored before any handler is called, so the pointer's state is already up to date while they
    // run.
    pointer.Hovered = chain;
    const PointerEventData data = pointer.Data;
    for (const Ref<GameObject>& object : previous)
        if (object && !contains(chain, object))
            Send<IPointerExitHandler>(object.Get(), Ending, "exit",
                                      [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (const Ref<GameObject>& object : chain)
        if (object && !contains(previous, object))
            Send<IPointerEnterHandler>(object.Get(), Starting, "enter",
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerState& pointer, Graphic* hit) {
    GameObject* target = ObjectOf(hit);
    GameObject* down = NearestHandler<IPointerDownHandler>(target, Starting);
    GameObject* click = NearestHandler<IPointerClickHandler>(target, Starting);
    // The two searches can end on different objects. For a button with only a click handler inside
    // a panel with a down handler, the panel gets down and up while the button is kept for the
    // click. With no down handler at all, the click object takes the up.
    pointer.PressTarget = Ref<GameObject>(down ? down : click);
    pointer.ClickTarget = Ref<GameObject>(click);
    pointer.Data.IsPressed = true;
    pointer.Data.PressPosition = pointer.Data.Position;
    pointer.Data.PressTarget = pointer.PressTarget;
    pointer.Data.RawPressTarget = Ref<GameObject>(target);
    // Copied once the press fields are filled in, so the down handler sees its own targets.
    const PointerEventData data = pointer.Data;
    if (down) Send<IPointerDownHandler>(down, Starting, "down", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Release(PointerState& pointer, Graphic* hit) {
    // Makes a release without a press harmless, such as a finger first seen when it is already
    // ending.
    if (!pointer.Data.IsPressed) return;
    pointer.Data.IsPressed = false;
    // Targets are moved to locals and the state cleared before handlers run. The event copy still
    // names the press targets, since those in Data are reset only at the end.
    const Ref<GameObject> pressed = pointer.PressTarget;
    const Ref<GameObject> clicked = pointer.ClickTarget;
    pointer.PressTarget.Reset();
    pointer.ClickTarget.Reset();
    const PointerEventData data = pointer.Data;
    if (pressed)
        Send<IPointerUpHandler>(pressed.Get(), Ending, "up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The up handler may have changed the tree, so the click target under the pointer is found afresh.
    if (clicked && hit && IsAlive(hit) &&
        NearestHandler<IPointerClickHandler>(hit->gameObject(), Starting) == clicked.Get())
        Send<IPointerClickHandler>(clicked.Get(), Starting, "click",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    pointer.Data.PressTarget.Reset();
    pointer.Data.RawPressTarget.Reset();
}

void EventSystem::Process() {
    const UiSystem* ui = _scene.FindService<UiSystem>();
    if (!ui) return;
    if (Application::IsMobile()) {
        _pointers.erase(MousePointerId);
        // A copy, so the list stays fixed while handlers run.
        const std::vector<Touch> touches = Input::Frame().Touches();
        std::vector<int> present;
        for (const Touch& touch : touches) {
            present.push_back(touch.FingerId);
            // Map entries keep their address when others are inserted, so the reference below
            // stays good through the handlers.
            auto [at, fresh] = _pointers.try_emplace(touch.FingerId);
            PointerState& pointer = at->second;
            pointer.Data.PointerId = touch.FingerId;
            Move(pointer, touch.Position);
            const bool ends = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
            // A finger not followed yet counts as beginning whatever its phase, so a missed Began
            // still gives a press. If it is already ending, it gets enter and exit but no down, up
            // or click.
            if (fresh || touch.Phase == TouchPhase::Began) {
                Hover(pointer, ui->Raycast(touch.Position));
                // The ray is cast again because enter and exit handlers may have changed what lies
                // under the finger.
                if (!ends) Press(pointer, ui->Raycast(touch.Position));
            } else if (!ends) {
                Hover(pointer, ui->Raycast(touch.Position));
            }
            if (ends) {
                Release(pointer, ui->Raycast(touch.Position));
                // Comes after Release, so a finger's exit follows its up and click.
                Hover(pointer, nullptr);
            }
        }
        // Fingers that ended without the snapshot showing it (a lost focus) end here, wherever they were.
        for (auto it = _pointers.begin(); it != _pointers.end();) {
            const bool gone = std::find(present.begin(), present.end(), it->first) == present.end();
            // Ended fingers had their up and exit in the loop above and are only erased here.
            const bool ended = !gone && std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
                return t.FingerId == it->first && (t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled);
            });
            if (gone) {
                // A null hit still sends the up but can never make a click.
                Release(it->second, nullptr);
                Hover(it->second, nullptr);
            }
            it = (gone || ended) ? _pointers.erase(it) : std::next(it);
        }
        return;
    }

    // Off mobile, pointers left over from touches are closed in the same way: up if pressed, exit,
    // no click.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (it->first == MousePointerId) {
            ++it;
            continue;
        }
        Release(it->second, nullptr);
        Hover(it->second, nullptr);
        it = _pointers.erase(it);
    }
    PointerState& mouse = _pointers[MousePointerId];
    mouse.Data.PointerId = MousePointerId;
    const InputFrame& frame = Input::Frame();
    // Position comes first because the events copy it. Press precedes Release, so a button going
    // down and up within one frame still gives down, up and click.
    Move(mouse, frame.MousePosition());
    Hover(mouse, ui->Raycast(mouse.Data.Position));
    if (frame.MouseWentDown(0)) Press(mouse, ui->Raycast(mouse.Data.Position));
    if (frame.MouseWentUp(0)) Release(mouse, ui->Raycast(mouse.Data.Position));
}

} // namespace Engine
