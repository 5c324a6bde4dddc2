/*
 * Gathers raw events in a queue and turns them into one snapshot that the query methods read. Push
 * and the sources fill the queue at different times, but nothing shows until TakeSnapshot runs.
 * Mouse, touch and key queries then read Frame, while named axes and buttons read Joystick, which
 * is updated from Frame. All of this lives in a single static InputState.
 */
#include "platform/input/Input.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/InputFrame.h"
#include "platform/input/VirtualJoystick.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <vector>

namespace Engine {

namespace {
struct InputState {
    InputQueue Queue;
    InputFrame Frame;
    VirtualJoystick Joystick;
    std::vector<std::shared_ptr<InputSource>> Sources;
    std::function<bool()> PointerOverUi;
    std::set<std::string, std::less<>> ReportedNames;
};

// The state is built on the first call, so it is ready even if another static object uses Input
// while starting up.
InputState& State() {
    static InputState state;
    return state;
}

// Game code asks for names every frame; one line per unknown name says enough without flooding the log.
void ReportUnknown(std::string_view kind, std::string_view name) {
    auto& reported = State().ReportedNames;
    // Axes and buttons share this set, so a name already logged as an unknown axis is not logged
    // again as a button.
    if (reported.find(name) != reported.end()) return;
    reported.emplace(name);
    Log::Error("Input: no " + std::string(kind) + " named \"" + std::string(name) + "\" in the binding table");
}

ButtonState ButtonNamed(std::string_view name) {
    auto state = State().Joystick.Button(name);
    if (!state) {
        ReportUnknown("button", name);
        return {};
    }
    return *state;
}
} // namespace

int Input::TouchCount() {
    return static_cast<int>(State().Frame.Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().Frame.Touches();
    assert(index >= 0 && index < static_cast<int>(touches.size()) && "Input::GetTouch index outside TouchCount()");
    // Builds without asserts still get a default Touch: with two touches, index 2 stops here
    // instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return State().Frame.MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().Frame.MouseWentDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().Frame.MouseWentUp(button);
}
Vector2 Input::MousePosition() {
    return State().Frame.MousePosition();
}
float Input::MouseScrollDelta() {
    return State().Frame.MouseWheel();
}

bool Input::GetKey(KeyCode key) {
    return State().Frame.KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().Frame.KeyWentDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().Frame.KeyWentUp(key);
}

float Input::GetAxis(std::string_view name) {
    auto value = State().Joystick.Axis(name);
    // This tests for a missing value, not for zero: a known axis at rest reads 0 and logs nothing.
    if (!value) {
        ReportUnknown("axis", name);
        return 0.0f;
    }
    return *value;
}

bool Input::GetButton(std::string_view name) {
    return ButtonNamed(name).Held;
}
bool Input::GetButtonDown(std::string_view name) {
    return ButtonNamed(name).Down;
}
bool Input::GetButtonUp(std::string_view name) {
    return ButtonNamed(name).Up;
}

bool Input::IsPointerOverUi() {
    const auto& provider = State().PointerOverUi;
    // Calling an empty std::function throws, so the provider is tested first.
    return provider ? provider() : false;
}

void Input::SetPointerOverUiProvider(std::function<bool()> provider) {
    State().PointerOverUi = std::move(provider);
}

void Input::Push(const InputEvent& event) {
    State().Queue.push_back(event);
}

void Input::AddSource(std::shared_ptr<InputSource> source) {
    assert(source && "Input::AddSource needs a source");
    if (source) State().Sources.push_back(std::move(source));
}

void Input::RemoveSource(const InputSource* source) {
    std::erase_if(State().Sources, [source](const auto& held) { return held.get() == source; });
}

void Input::TakeSnapshot() {
    InputState& state = State();
    // A copy, so a source that removes itself while pumping does not pull the list from under the loop.
    auto sources = state.Sources;
    // The copied list also shares ownership, so a source removed during the loop stays alive until
    // the loop ends. One added during it is first pumped at the next snapshot.
    for (const auto& source : sources)
        source->Pump(state.Queue);
    state.Frame.Advance(state.Queue, Application::IsMobile());
    // Must follow Advance, or named axes and buttons would be worked out from the previous frame's
    // input.
    state.Joystick.Update(state.Frame);
}

const InputFrame& Input::Frame() {
    return State().Frame;
}
VirtualJoystick& Input::Joystick() {
    return State().Joystick;
}

void Input::Reset() {
    // Assigns into the same static object, so references from Frame() and Joystick() stay valid
    // but show start-up values. The reported names go too, so an unknown name is logged afresh.
    State() = InputState();
}

} // namespace Engine
