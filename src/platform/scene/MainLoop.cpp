#include "platform/scene/MainLoop.h"

#include "platform/base/Time.h"

#include <algorithm>

namespace Engine {

MainLoop::MainLoop(Scene& scene) : _scene(scene) {}

void MainLoop::Frame(double deltaSeconds) {
    if (!(deltaSeconds >= 0)) deltaSeconds = 0; // NaN and negative frames count as empty
    // The frame clock is real time: a long frame takes its whole length even though the game time is capped.
    Time::_frameRealTime += deltaSeconds;
    deltaSeconds = std::min(deltaSeconds, MaxFrameTime);
    ScopedCurrentScene current(_scene);

    ++Time::_frameCount;
    Time::_deltaTime = static_cast<float>(deltaSeconds);
    Time::_smoothDeltaTime =
        Time::_frameCount == 1 ? Time::_deltaTime : Time::_smoothDeltaTime * 0.8f + Time::_deltaTime * 0.2f;

    _scene.RunHooks(Phase::InputSnapshot);
    _scene.RunStarts();

    // Whole fixed steps catch up with the gathered time. The small tolerance keeps rounding from dropping a
    // step: 6 frames of 1/60 s give exactly 5 steps of 0.02 s.
    _accumulator += deltaSeconds;
    _fixedStepsLastFrame = 0;
    const double frameStart = Time::_gameTime;
    while (_accumulator + 1e-9 >= FixedStep) {
        _accumulator -= FixedStep;
        Time::_inFixedStep = true;
        Time::_fixedTime = Time::_fixedTime + FixedStep;
        _scene.RunStarts();
        _scene.RunFixedUpdate();
        _scene.RunHooks(Phase::FixedStep);
        Time::_inFixedStep = false;
        ++_fixedStepsLastFrame;
    }
    if (_accumulator < 0) _accumulator = 0;
    Time::_gameTime = frameStart + deltaSeconds;

    _scene.RunStarts();
    _scene.RunUpdate();
    _scene.RunHooks(Phase::Frame);
    _scene.RunLateUpdate();
    _scene.RunHooks(Phase::LateFrame);
    _scene.RunHooks(Phase::Render);
    _scene.FlushDestroyed();
    _scene.RunHooks(Phase::EndOfFrame);
}

} // namespace Engine
