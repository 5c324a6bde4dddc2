/*
 * Turns gestures into finger events queued by frame, which Pump hands to the input queue as it
 * counts the frames up from zero.
 */
#include "SoakFinger.h"

#include <algorithm>

void SoakFinger::At(int frame, const Engine::InputEvent& event) {
    // Kept in frame order so that Pump only ever looks at the front.
    auto at = std::upper_bound(_steps.begin(), _steps.end(), frame,
                               [](int f, const std::pair<int, Engine::InputEvent>& step) { return f < step.first; });
    _steps.insert(at, {frame, event});
    _busyUntil = std::max(_busyUntil, frame);
}

void SoakFinger::Hold(int frame, Engine::Vector2 point, int frames) {
    At(frame, Engine::InputEvent::FingerDown(0, point));
    // A hold of zero frames or fewer still lasts one, so the release never shares a frame with the
    // press.
    At(frame + std::max(1, frames), Engine::InputEvent::FingerUp(0, point));
}

void SoakFinger::Drag(int frame, Engine::Vector2 from, Engine::Vector2 to, int frames) {
    At(frame, Engine::InputEvent::FingerDown(0, from));
    // Over 20 frames, step 5 stands a quarter of the way and step 20 exactly at the end. With zero
    // frames the loop, and its division, is skipped.
    for (int i = 1; i <= frames; ++i)
        At(frame + i, Engine::InputEvent::FingerMove(
                          0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
    At(frame + frames + 1, Engine::InputEvent::FingerUp(0, to));
}

void SoakFinger::Pinch(int frame, Engine::Vector2 center, float from, float to, int frames) {
    // A spread of 800 around x 270 puts the fingers at -130 and 670, so they may start outside the
    // screen.
    auto fingers = [&](float spread) {
        return std::pair{Engine::Vector2{center.x - spread / 2, center.y},
                         Engine::Vector2{center.x + spread / 2, center.y}};
    };
    auto [a, b] = fingers(from);
    At(frame, Engine::InputEvent::FingerDown(0, a));
    At(frame, Engine::InputEvent::FingerDown(1, b));
    for (int i = 1; i <= frames; ++i) {
        auto [x, y] = fingers(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
        At(frame + i, Engine::InputEvent::FingerMove(0, x));
        At(frame + i, Engine::InputEvent::FingerMove(1, y));
    }
    auto [c, d] = fingers(to);
    At(frame + frames + 1, Engine::InputEvent::FingerUp(0, c));
    At(frame + frames + 1, Engine::InputEvent::FingerUp(1, d));
}

void SoakFinger::Pump(Engine::InputQueue& queue) {
    ++_frame;
    // A step queued for a frame already past goes out at the next call.
    while (!_steps.empty() && _steps.front().first <= _frame) {
        queue.push_back(_steps.front().second);
        _steps.pop_front();
    }
}
