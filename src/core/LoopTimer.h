#pragma once
#include <functional>
#include <memory>
#include <stop_token>

namespace Tarvik {

/// A repeating timer: until cancelled, waits while not playable, runs the start action, waits the interval of
/// game time, runs the end action, and again. It starts in its constructor (synchronously up to its first wait)
/// and hands itself to LoopTimerManager, which cancels every timer when an island is torn down. A cancelled wait
/// logs "Loop iptal edildi." and never runs that cycle's end action.
///
/// A LoopTimer is a handle: copies share one timer, and the running loop keeps its own share, so the timer
/// lives on whatever happens to the handle that made it.
class LoopTimer {
public:
    /// interval in seconds of game time; the end action comes before the start action, as callers pass them.
    LoopTimer(float interval, std::function<void()> cycleEndAction, std::function<void()> cycleStartAction = {},
              bool playable = true);

    /// Cancels the timer; the pending wait notices in the next update phase.
    void Kill();
    bool Cancelled() const;

private:
    struct State {
        float interval = 0;
        std::function<void()> cycleStartAction;
        std::function<void()> cycleEndAction;
        bool playable = true;
        std::stop_source cts;
    };
    std::shared_ptr<State> _state;
};

} // namespace Tarvik
