#include "platform/backend/headless/HeadlessRunner.h"

namespace Engine {

HeadlessRunner::HeadlessRunner(Scene& scene, double frameSeconds)
    : _scene(scene), _loop(scene), _frameSeconds(frameSeconds > 0 ? frameSeconds : 1.0 / 60.0) {}

void HeadlessRunner::StepFrames(int count) {
    for (int i = 0; i < count; ++i)
        _loop.Frame(_frameSeconds);
}

void HeadlessRunner::StepSeconds(double seconds) {
    // Whole frames first, then one shorter frame for the rest, so exactly `seconds` pass.
    while (seconds > _frameSeconds + 1e-12) {
        _loop.Frame(_frameSeconds);
        seconds -= _frameSeconds;
    }
    if (seconds > 1e-12) _loop.Frame(seconds);
}

void HeadlessRunner::StepFrame(double seconds) {
    _loop.Frame(seconds);
}

void HeadlessRunner::Quit() {
    ScopedCurrentScene current(_scene);
    _scene.Quit();
}

} // namespace Engine
