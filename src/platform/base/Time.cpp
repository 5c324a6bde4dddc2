/*
 * Chooses RealTime's source, the steady clock or accumulated frame time, and zeroes the
 * frame-driven clocks.
 */
#include "platform/base/Time.h"

#include <chrono>

namespace Engine {
namespace {
const auto runStart = std::chrono::steady_clock::now();
}

double Time::RealTime() {
    if (_frameClock) return _frameRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
}

// Leaves the clock choice and runStart alone, so wall-clock RealTime runs on.
void Time::Reset() {
    _gameTime = 0;
    _deltaTime = 0;
    _smoothDeltaTime = 0;
    _fixedDeltaTime = 0.02;
    _fixedTime = 0;
    _frameCount = 0;
    _inFixedStep = false;
    _frameRealTime = 0;
}

} // namespace Engine
