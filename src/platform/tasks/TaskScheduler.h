#pragma once
#include "platform/scene/Scene.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <stop_token>
#include <vector>

namespace Engine {

/// What a waiting coroutine waits for; owned by the awaitable inside the coroutine's frame.
struct WaitState {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, While };
    Kind What = Kind::NextFrame;
    std::coroutine_handle<> Handle;
    std::stop_token Token;
    /// Time::FrameCount() when the wait began; that frame's own pass never ends the wait.
    int StartFrame = 0;
    /// Seconds to wait (game kinds) or the real-time deadline.
    double Seconds = 0;
    double Elapsed = 0;
    std::function<bool()> Condition;
    /// Set before the coroutine is resumed.
    bool Cancelled = false;
    std::exception_ptr Failure;
};

/// The scene's waiting coroutines, advanced once per frame in the Frame phase.
///
/// In each Frame phase, every wait that began in an earlier frame is looked at in the order the waits began:
/// a cancelled token resumes it with cancellation (even when its time ran out in this same frame), a finished wait
/// resumes it normally, anything else keeps waiting. Waits begun during the pass are first looked at in the next
/// frame. When the scene is torn down, waiting coroutines are destroyed without being resumed.
class TaskScheduler : public SceneService {
public:
    explicit TaskScheduler(Scene& scene);
    ~TaskScheduler() override;

    /// The scheduler of the current scene (made on first use); asserts that a scene is current.
    static TaskScheduler& Current();

    /// Adds a suspended wait; state must stay where it is until the coroutine is resumed or destroyed.
    void Enqueue(WaitState& state);
    /// Waits still pending.
    size_t WaitingCount() const { return _waiting.size(); }

private:
    void Advance();
    static bool Finished(WaitState& state);

    Scene& _scene;
    Scene::HookId _hook;
    std::vector<WaitState*> _waiting;
    std::vector<WaitState*> _pass;
    bool _tearingDown = false;
};

} // namespace Engine
