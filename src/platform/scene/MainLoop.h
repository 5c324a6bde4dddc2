#pragma once
#include "platform/scene/Scene.h"

namespace Engine {

/// The main loop as a clock object. Each Frame(dt) runs, in order: input snapshot, pending starts, whole fixed
/// steps of 0.02 s from the accumulated time (at most MaxFixedStepsPerFrame), pending starts, the frame phase
/// (components, then frame hooks), late update, render, end-of-frame destruction, end-of-frame hooks.
/// A test drives it one exact frame at a time.
class MainLoop {
public:
    static constexpr double FixedStep = 0.02;
    /// A frame longer than this counts as this long, so a stall never floods the fixed phase.
    static constexpr double MaxFrameTime = 1.0 / 3.0;

    explicit MainLoop(Scene& scene);

    /// Runs one whole frame of deltaSeconds game time.
    void Frame(double deltaSeconds);
    /// Fixed steps run by the last Frame.
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }
    Scene& GetScene() { return _scene; }

private:
    Scene& _scene;
    double _accumulator = 0;
    int _fixedStepsLastFrame = 0;
};

} // namespace Engine
