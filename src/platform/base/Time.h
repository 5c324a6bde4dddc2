#pragma once

namespace Engine {

/// The game's clocks, in seconds, as set by the main loop. Inside a fixed step DeltaTime reads as the fixed step.
class Time {
public:
    /// Game time since the run began; advances by whole frames (and by fixed steps inside the fixed phase).
    static float GameTime() { return static_cast<float>(_gameTime); }
    static double GameTimeExact() { return _gameTime; }
    static float DeltaTime() { return _inFixedStep ? FixedDeltaTime() : _deltaTime; }
    static float UnscaledDeltaTime() { return _deltaTime; }
    static float SmoothDeltaTime() { return _smoothDeltaTime; }
    static float FixedDeltaTime() { return static_cast<float>(_fixedDeltaTime); }
    static double FixedDeltaTimeExact() { return _fixedDeltaTime; }
    /// Game time at the start of the current fixed step.
    static float FixedTime() { return static_cast<float>(_fixedTime); }
    /// Wall-clock seconds since the run began, whatever the frames did; with the frame clock on, the sum of the
    /// frame lengths instead (before the cap on long frames), so real-time waits end at predictable frames.
    static double RealTime();
    /// Makes RealTime follow the frames (headless and screenshot runs) or the wall clock again.
    static void UseFrameClock(bool on) { _frameClock = on; }
    static int FrameCount() { return _frameCount; }
    static bool InFixedStep() { return _inFixedStep; }

    /// Back to zero, for a new run or a test.
    static void Reset();

private:
    friend class MainLoop;
    static inline double _gameTime = 0;
    static inline float _deltaTime = 0;
    static inline float _smoothDeltaTime = 0;
    static inline double _fixedDeltaTime = 0.02;
    static inline double _fixedTime = 0;
    static inline int _frameCount = 0;
    static inline bool _inFixedStep = false;
    static inline bool _frameClock = false;
    static inline double _frameRealTime = 0;
};

} // namespace Engine
