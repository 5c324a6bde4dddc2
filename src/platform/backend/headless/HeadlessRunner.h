#pragma once
#include "platform/scene/MainLoop.h"
#include "platform/scene/Scene.h"

namespace Engine {

/// Runs a scene with no window and a manual clock: exact frames, exact seconds. Every test and benchmark uses it.
class HeadlessRunner {
public:
    /// 60 frames per second unless told otherwise.
    explicit HeadlessRunner(Scene& scene, double frameSeconds = 1.0 / 60.0);

    /// Runs count whole frames of the frame length.
    void StepFrames(int count);
    /// Runs frames until at least this much game time has passed (the last frame may be shorter).
    void StepSeconds(double seconds);
    /// Runs one frame of exactly this length.
    void StepFrame(double seconds);
    /// The quit sequence, as when the window closes.
    void Quit();

    double FrameSeconds() const { return _frameSeconds; }
    MainLoop& Loop() { return _loop; }

private:
    Scene& _scene;
    MainLoop _loop;
    double _frameSeconds;
};

} // namespace Engine
