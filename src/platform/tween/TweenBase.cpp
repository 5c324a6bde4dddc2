/*
 * Turns elapsed time into a loop index and a time within that loop, then lets the derived class
 * render it. Goto drives top-level tweens forward and runs each callback it passes, while RenderAt
 * places a tween at a given time in either direction for a sequence. Both go through Begin first,
 * which captures start values before anything is drawn. Callbacks can kill, complete or rewind the
 * tween, so the state flags are checked again after them.
 */
#include "platform/tween/TweenBase.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {

namespace {
// A frame that passes more loops than this renders only the last ones; a loop of a microsecond cannot flood it.
constexpr std::int64_t MaxLoopsPerStep = 64;
} // namespace

double TweenBase::FullDuration() const {
    if (Loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(LoopDuration()) * Loops;
}

void TweenBase::Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy, so a callback may replace or clear itself while it runs.
    const std::function<void()> run = callback;
    try {
        run();
    } catch (const std::exception& error) {
        Log::Error(std::string("A tween callback threw: ") + error.what());
    } catch (...) {
        Log::Error("A tween callback threw an unknown exception");
    }
}

// Two flags, because Rewind clears only _begun: start values are captured once, but OnStart runs
// again after a restart. Returns false when OnStart killed the tween, and the caller must then not
// render.
bool TweenBase::Begin() {
    if (!_started) {
        _started = true;
        Startup();
    }
    if (!_begun) {
        _begun = true;
        Invoke(OnStart);
    }
    return !_killed;
}

// Odd loops of a yoyo run mirrored: with a loop of 2 seconds, 0.5 seconds into loop 1 renders at
// 1.5.
void TweenBase::RenderLoop(double localTime, std::int64_t loop, double loopDuration) {
    const bool backward = Looping == LoopType::Yoyo && loop % 2 == 1;
    Render(backward ? loopDuration - localTime : localTime, backward);
}

void TweenBase::MarkComplete() {
    _complete = true;
    Invoke(OnComplete);
    // OnComplete may restart the tween, which clears _complete; testing it again keeps such a
    // tween alive.
    if (AutoKill && _complete) _killed = true;
}

void TweenBase::Advance(double seconds) {
    // Written as a negated test so that NaN also counts as zero.
    if (!(seconds > 0)) seconds = 0;
    Goto(_elapsed + seconds);
}

void TweenBase::Goto(double total) {
    if (_killed || _complete) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (!Begin()) return;
    const double duration = LoopDuration();
    const bool endless = Loops < 0;
    if (!(duration > 0)) {
        if (endless) {
            RenderLoop(0, _completedLoops, 0);
            ++_completedLoops;
            Invoke(OnStepComplete);
            return;
        }
        // Only the last loop is drawn, as its index decides the direction: a yoyo with 2 loops
        // ends on the start value, one with 3 on the end value.
        RenderLoop(0, std::max(Loops, 1) - 1, 0);
        _completedLoops = Loops;
        Invoke(OnStepComplete);
        if (!_killed) MarkComplete();
        return;
    }

    // Time never runs backward here.
    total = std::max(total, _elapsed);
    std::int64_t loop = 0;
    double local = 0;
    bool finished = false;
    if (!endless && total >= FullDuration()) {
        total = FullDuration();
        loop = Loops - 1;
        local = duration;
        finished = true;
    } else {
        loop = static_cast<std::int64_t>(std::floor(total / duration));
        // Rounding in the division could reach the loop count just before the end; this keeps the
        // index valid.
        if (!endless) loop = std::min<std::int64_t>(loop, Loops - 1);
        local = std::clamp(total - static_cast<double>(loop) * duration, 0.0, duration);
    }
    _elapsed = total;

    if (loop - _completedLoops > MaxLoopsPerStep) _completedLoops = loop - MaxLoopsPerStep;
    // Each passed loop is drawn at its end before its callback. With 1-second loops, going from
    // 0.5 to 2.25 ends loops 0 and 1, then draws loop 2 at 0.25.
    while (_completedLoops < loop) {
        RenderLoop(duration, _completedLoops, duration);
        ++_completedLoops;
        Invoke(OnStepComplete);
        if (_killed || _complete) return;
        if (Looping == LoopType::Restart) OnLoopRestart();
    }
    RenderLoop(local, loop, duration);
    if (finished) {
        _completedLoops = Loops;
        Invoke(OnStepComplete);
        if (!_killed && !_complete) MarkComplete();
    }
}

void TweenBase::Finish() {
    if (_killed || _complete) return;
    if (Loops >= 0) {
        // Goto cuts infinity down to the full duration.
        Goto(std::numeric_limits<double>::infinity());
        return;
    }
    // An endless tween has no last loop; it ends where its current loop ends.
    const double duration = LoopDuration();
    Goto(static_cast<double>(_completedLoops + 1) * duration);
    if (!_killed && !_complete) MarkComplete();
}

void TweenBase::Rewind() {
    // Before the first render no start value exists to show.
    if (_started && !TargetGone()) RewindContent();
    _elapsed = 0;
    _completedLoops = 0;
    _complete = false;
    _begun = false;
    _lastRenderedAt = -1;
}

void TweenBase::RenderAt(double total) {
    if (_killed || TargetGone()) return;
    const double full = FullDuration();
    total = std::clamp(total, 0.0, full);
    // A repeated time is skipped, so the setter is not called again for it.
    if (_begun && total == _lastRenderedAt) return;
    if (!Begin()) return;
    _lastRenderedAt = total;
    _elapsed = total;
    const double duration = LoopDuration();
    if (!(duration > 0)) {
        RenderLoop(0, std::max(Loops, 1) - 1, 0);
    } else if (total >= full) {
        RenderLoop(duration, Loops - 1, duration);
    } else {
        const auto loop = static_cast<std::int64_t>(std::floor(total / duration));
        RenderLoop(std::clamp(total - static_cast<double>(loop) * duration, 0.0, duration), loop, duration);
    }
    if (total >= full) {
        if (!_complete) {
            _complete = true;
            Invoke(OnComplete);
        }
    } else {
        // Moving back before the end lets OnComplete run again on the next pass.
        _complete = false;
    }
}

} // namespace Engine
