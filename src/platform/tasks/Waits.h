#pragma once
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"

#include <coroutine>
#include <functional>
#include <stop_token>

namespace Engine {

/// Shared part of the waits below. Every wait observes a cancellation token: one already cancelled when the wait
/// begins throws OperationCanceled at once; one cancelled later is noticed in the next Frame phase, where it throws
/// OperationCanceled instead of returning, also when the wait's time ran out in that same frame. Awaiting needs a
/// current scene, whose TaskScheduler then holds the wait.
class Wait {
public:
    void await_suspend(std::coroutine_handle<> handle);
    /// Returns normally when the wait ended; throws OperationCanceled when it was cancelled.
    void await_resume() const;

protected:
    Wait(WaitState::Kind kind, std::stop_token token);
    /// True (and marked cancelled) when the token is already cancelled.
    bool AlreadyCancelled();

    WaitState _state;
};

/// Ends in the Frame phase of the next frame, never in the pass that began it.
class NextFrame : public Wait {
public:
    explicit NextFrame(std::stop_token token = {});
    bool await_ready();
};

/// Ends in the first Frame phase by which the frames after the current one add up to seconds of game time; zero,
/// less or NaN ends in the next frame's. A 1 s wait begun in a frame, with frames of 0.25 s, ends in the fourth
/// frame after it.
class WaitSeconds : public Wait {
public:
    explicit WaitSeconds(double seconds, std::stop_token token = {});
    bool await_ready();
};

/// Like WaitSeconds in wall-clock time: ends in the first Frame phase of a later frame at which seconds have passed
/// (the next frame's for zero or less).
class WaitRealSeconds : public Wait {
public:
    explicit WaitRealSeconds(double seconds, std::stop_token token = {});
    bool await_ready();

private:
    double _seconds;
};

/// Waits while condition holds, testing it when awaited and then once per Frame phase of each later frame.
/// A condition that throws ends the wait with that failure.
class WaitWhile : public Wait {
public:
    explicit WaitWhile(std::function<bool()> condition, std::stop_token token = {});
    bool await_ready();
};

/// Waits until condition holds; the mirror of WaitWhile.
class WaitUntil : public WaitWhile {
public:
    explicit WaitUntil(std::function<bool()> condition, std::stop_token token = {});
};

} // namespace Engine
