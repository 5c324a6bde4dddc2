#pragma once
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

/// Turns SDL's events into the engine's raw input events and pushes them into Input. Positions become pixels of the
/// drawable with the origin at the bottom left, so HiDPI windows report the pixels cameras see. It keeps its own
/// finger table, numbering fingers 0, 1, 2... in the order they land (the lowest free number first), opens game
/// controllers as they are plugged in, and lets go of every key, button and finger when the window loses focus,
/// since SDL would never report their release.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Reads the window's size in points and pixels and, the first time, starts SDL's game-controller support.
    /// HandleEvent does this itself on its first event and when the window is resized; calling it once per frame
    /// before the events are polled is harmless.
    void BeginFrame();
    /// Call for every SDL event, e.g. through SdlApp::SetEventHandler; events that are not input are ignored.
    void HandleEvent(const SDL_Event& event);
    /// Closes the controllers; call before SDL shuts down (the destructor does it too while SDL still runs).
    void Shutdown();

    /// Sets the window's size in points and its drawable size in pixels by hand (tests, or a window not made by GL).
    void SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Where a window point (SDL mouse coordinates, top-left origin) lands in bottom-left pixels.
    Vector2 PointToPixels(float x, float y) const;
    /// Where a normalised touch position (0..1 from the top left) lands in bottom-left pixels.
    Vector2 TouchToPixels(float x, float y) const;
    /// The finger numbers in use.
    int FingersDown() const { return static_cast<int>(_fingers.size()); }

private:
    void Push(const InputEvent& event);
    void ReleaseEverything();
    int AllocateFinger(std::int64_t device, std::int64_t finger);

    int _windowWidth = 1, _windowHeight = 1, _pixelWidth = 1, _pixelHeight = 1;
    bool _controllersStarted = false;
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    std::map<int, Vector2> _fingerPositions;
    std::set<KeyCode> _keysDown;
    std::set<int> _buttonsDown;
    std::map<int, _SDL_GameController*> _controllers;
    Vector2 _mouse;
};

} // namespace Engine
