/*
 * Translates SDL events into the game's InputEvents and pushes them to Input. HandleEvent is the
 * entry point: it maps key, button and axis codes through the tables at the top, converts
 * positions to pixels with the origin at the bottom left, and drops what has no counterpart.
 * BeginFrame supplies the window and pixel sizes that those conversions use and starts the
 * controller subsystem once. The sets of held keys, buttons and fingers exist so that
 * ReleaseEverything can end them all when the window loses focus or the app goes to the
 * background.
 */
#include "platform/backend/sdl/SdlInput.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// Maps SDL's layout-dependent key symbols to the game's codes; None means that the key is ignored.
// Letters, digits and F1 to F12 are mapped by offset, so SDLK_c becomes KeyCode::A + 2. This needs
// those ranges of KeyCode to stay contiguous and in the same order.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    // Keypad and main keys share a code, here and for plus and minus, so the game cannot tell them
    // apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape; // the phone's back button
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return KeyCode::Minus;
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        return KeyCode::Equals;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    default:
        return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3; the game numbers right 1 and middle 2.
int MouseButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    // Extra buttons have no number in the game; the caller drops the event on a negative result.
    default:
        return -1;
    }
}

// SDL's lettered face buttons become compass positions: A is the bottom one, B the right, X the
// left and Y the top. Buttons outside the table give nullopt and are skipped.
std::optional<ControllerButton> PadButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return ControllerButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return ControllerButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return ControllerButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return ControllerButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return ControllerButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return ControllerButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return ControllerButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return ControllerButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return ControllerButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return ControllerButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return ControllerButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return ControllerButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return ControllerButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return ControllerButton::DpadRight;
    default:
        return std::nullopt;
    }
}

// Only names the axis; scaling and the flip of the vertical sticks happen in HandleEvent.
std::optional<ControllerAxis> PadAxisOf(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return ControllerAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return ControllerAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return ControllerAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return ControllerAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return ControllerAxis::TriggerLeft;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return ControllerAxis::TriggerRight;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlInput::~SdlInput() {
    // If SDL's controller subsystem is already down, for example after SDL_Quit, the stored
    // handles are no longer valid and must not be closed here.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) Shutdown();
}

void SdlInput::Shutdown() {
    // The handles are closed before the subsystem that owns them is stopped.
    for (auto& [id, controller] : _controllers)
        SDL_GameControllerClose(controller);
    _controllers.clear();
    if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    _controllersStarted = false;
}

void SdlInput::SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Sizes are kept at 1 or more because PointToPixels divides by the window size, and a window
    // may report 0.
    _windowWidth = std::max(windowWidth, 1);
    _windowHeight = std::max(windowHeight, 1);
    _pixelWidth = std::max(pixelWidth, 1);
    _pixelHeight = std::max(pixelHeight, 1);
}

void SdlInput::BeginFrame() {
    // Without a current GL window the last known sizes stay in force.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
        SetScreen(width, height, pixelWidth, pixelHeight);
    }
    // Until video is running the start is put off and tried again on the next call.
    if (!_controllersStarted && SDL_WasInit(SDL_INIT_VIDEO)) {
        // A phone-sized run on a desktop reads touches only, so the mouse has to produce them.
        if (Application::IsMobile()) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            _controllersStarted = true;
        } else {
            Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
            _controllersStarted = true; // asked once; a machine without them stays without them
        }
    }
}

// Converts window points, which count down from the top left, to pixels counting up from the
// bottom left. With a 540x960 window of 1080x1920 pixels both scales are 2, so the point (100,
// 200) becomes (200, 1920 - 400) = (200, 1520).
Vector2 SdlInput::PointToPixels(float x, float y) const {
    const float scaleX = static_cast<float>(_pixelWidth) / static_cast<float>(_windowWidth);
    const float scaleY = static_cast<float>(_pixelHeight) / static_cast<float>(_windowHeight);
    return {x * scaleX, static_cast<float>(_pixelHeight) - y * scaleY};
}

// SDL gives touches as fractions of the window, so the window size in points plays no part: (0.25,
// 0.25) on 1080x1920 pixels becomes (270, 1440).
Vector2 SdlInput::TouchToPixels(float x, float y) const {
    return {x * static_cast<float>(_pixelWidth), (1.0f - y) * static_cast<float>(_pixelHeight)};
}

void SdlInput::Push(const InputEvent& event) {
    Input::Push(event);
}

// Gives a finger the lowest number not in use, since SDL's own ids can be arbitrarily large. With
// 0 and 1 down, lifting 0 makes the next finger 0 again. A number counts as taken once it is in
// _fingerPositions, so the caller must store the position before another finger is allocated.
int SdlInput::AllocateFinger(std::int64_t device, std::int64_t finger) {
    int number = 0;
    while (_fingerPositions.count(number))
        ++number;
    _fingers[{device, finger}] = number;
    return number;
}

// Ends all held input with made-up release events, because the real ones may go to another window
// or never come. Fingers are cancelled rather than lifted, so the game can tell an interruption
// from a finished touch.
void SdlInput::ReleaseEverything() {
    for (KeyCode key : _keysDown)
        Push(InputEvent::KeyUp(key));
    _keysDown.clear();
    for (int button : _buttonsDown)
        Push(InputEvent::MouseUp(button, _mouse));
    _buttonsDown.clear();
    for (const auto& [number, position] : _fingerPositions)
        Push(InputEvent::FingerCancel(number));
    // With the ids forgotten, later motion or lift events of a cancelled finger find no entry and
    // are ignored until it goes down anew.
    _fingers.clear();
    _fingerPositions.clear();
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    // Wired only to the event handler, the first event still learns the window's size and starts controllers.
    if (!_controllersStarted) BeginFrame();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // The position is remembered because ReleaseEverything needs one for its mouse releases.
        _mouse = PointToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        Push(InputEvent::MouseMove(_mouse));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = MouseButtonOf(event.button.button);
        if (button < 0) break;
        _mouse = PointToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            _buttonsDown.insert(button);
            Push(InputEvent::MouseDown(button, _mouse));
        } else {
            _buttonsDown.erase(button);
            Push(InputEvent::MouseUp(button, _mouse));
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        float notches = static_cast<float>(event.wheel.y);
        // With natural scrolling SDL reports the wheel reversed; negating it gives the same sign
        // for the same turn of the wheel on each setting.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0) Push(InputEvent::Wheel(notches));
        break;
    }
    case SDL_FINGERDOWN: {
        const auto key = std::make_pair(static_cast<std::int64_t>(event.tfinger.touchId),
                                        static_cast<std::int64_t>(event.tfinger.fingerId));
        // A second down for a finger already tracked would take another number and leave the first
        // one held.
        if (_fingers.count(key)) break;
        const int number = AllocateFinger(key.first, key.second);
        const Vector2 at = TouchToPixels(event.tfinger.x, event.tfinger.y);
        _fingerPositions[number] = at;
        Push(InputEvent::FingerDown(number, at));
        break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto found = _fingers.find(
            {static_cast<std::int64_t>(event.tfinger.touchId), static_cast<std::int64_t>(event.tfinger.fingerId)});
        // Covers fingers that were cancelled earlier or whose down event was never seen.
        if (found == _fingers.end()) break;
        // Copied out because erasing the entry below invalidates `found`.
        const int number = found->second;
        const Vector2 at = TouchToPixels(event.tfinger.x, event.tfinger.y);
        if (event.type == SDL_FINGERMOTION) {
            _fingerPositions[number] = at;
            Push(InputEvent::FingerMove(number, at));
        } else {
            _fingers.erase(found);
            // Frees the number for the next finger.
            _fingerPositions.erase(number);
            Push(InputEvent::FingerUp(number, at));
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat as further key-downs; the game wants one press.
        if (event.key.repeat) break;
        const KeyCode key = KeyOf(event.key.keysym.sym);
        if (key == KeyCode::None) break;
        if (event.type == SDL_KEYDOWN) {
            _keysDown.insert(key);
            Push(InputEvent::KeyDown(key));
        } else {
            _keysDown.erase(key);
            Push(InputEvent::KeyUp(key));
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // For an added device `which` is a device index, valid only for opening; the removal, axis
        // and button events carry the instance id instead. The map is therefore keyed by the
        // instance id read from the opened controller.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) {
            Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
            break;
        }
        const int id = static_cast<int>(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
        // SDL can announce a controller twice, and opening it again adds a reference to the same
        // one. The close gives that reference back, and the game hears of one controller.
        if (_controllers.count(id)) {
            SDL_GameControllerClose(controller);
            break;
        }
        _controllers[id] = controller;
        Log::Info(std::string("Game controller connected: ") +
                  (SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "unnamed"));
        Push(InputEvent::ControllerAdded(id));
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const int id = static_cast<int>(event.cdevice.which);
        auto found = _controllers.find(id);
        // A device that was never opened here was never announced to the game, so its removal
        // isn't either.
        if (found == _controllers.end()) break;
        SDL_GameControllerClose(found->second);
        _controllers.erase(found);
        Push(InputEvent::ControllerRemoved(id));
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto axis = PadAxisOf(event.caxis.axis);
        if (!axis) break;
        // The raw range is -32768 to 32767, so full negative travel gives about -1.00003; the
        // clamp below brings it back to -1. A stick pushed fully up reads -32768 and ends as +1
        // after the flip.
        float value = static_cast<float>(event.caxis.value) / 32767.0f;
        // SDL's sticks grow downward; the game's grow upward like its screen.
        if (*axis == ControllerAxis::LeftY || *axis == ControllerAxis::RightY) value = -value;
        Push(InputEvent::ControllerAxisMotion(static_cast<int>(event.caxis.which), *axis,
                                              Mathf::Clamp(value, -1.0f, 1.0f)));
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto button = PadButtonOf(event.cbutton.button);
        if (!button) break;
        const int id = static_cast<int>(event.cbutton.which);
        Push(event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::ControllerDown(id, *button)
                                                    : InputEvent::ControllerUp(id, *button));
        break;
    }
    case SDL_WINDOWEVENT:
        // Keys released while another window has the focus may not be reported here and would stay
        // down for the game. A size change refreshes the scales at once, so positions later in the
        // same batch of events use the new size.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseEverything();
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            BeginFrame();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        ReleaseEverything();
        break;
    default:
        break;
    }
}

} // namespace Engine
