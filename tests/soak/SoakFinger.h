#pragma once
#include "platform/input/InputSource.h"

#include <deque>
#include <utility>

/// The soak's finger on the screen: taps, holds and a pinch queued by frame, played through the input layer
/// exactly as a phone's touches would be. Main thread only.
class SoakFinger : public Engine::InputSource {
public:
    /// Finger down in frame, up one frame later at the same point.
    void Tap(int frame, Engine::Vector2 point) { Hold(frame, point, 1); }
    /// Finger down in frame, up frames later at the same point.
    void Hold(int frame, Engine::Vector2 point, int frames);
    /// Finger down at from, moved evenly to to over frames, up one frame later.
    void Drag(int frame, Engine::Vector2 from, Engine::Vector2 to, int frames);
    /// Fingers 0 and 1 on a horizontal line through center, spreading from `from` to `to` pixels apart.
    void Pinch(int frame, Engine::Vector2 center, float from, float to, int frames);
    /// The frame of the last queued step; the finger is free after it.
    int BusyUntil() const { return _busyUntil; }

    /// Plays the steps due in the frame this snapshot starts.
    void Pump(Engine::InputQueue& queue) override;

private:
    void At(int frame, const Engine::InputEvent& event);

    // Steps by frame, in the order queued; frames only grow, so the front is always the next due.
    std::deque<std::pair<int, Engine::InputEvent>> _steps;
    int _frame = 0;
    int _busyUntil = 0;
};
