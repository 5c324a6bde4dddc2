#pragma once
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

/// How a tween with more than one loop goes round: back to its start each loop, or there and back.
enum class LoopType { Restart, Yoyo };

/// The timeline shared by value tweens and sequences. Owned through shared_ptr by the TweenService, or by the
/// sequence it was put in; game code holds a TweenHandle, never this.
///
/// | state    | an update does                  | left by                                   |
/// |----------|---------------------------------|-------------------------------------------|
/// | paused   | nothing                         | Play, Restart                             |
/// | playing  | moves time, renders the value   | Pause, completion, Kill                   |
/// | complete | nothing                         | Restart (only while auto-kill is off)     |
/// | killed   | nothing; the service drops it   | never                                     |
///
/// Start values are captured on the first render, not at creation. OnStart runs when the tween begins from its
/// start: on its first update and again after each Restart.
class TweenBase {
public:
    virtual ~TweenBase() = default;

    /// Seconds of one loop; zero is allowed and never hangs (an endless zero loop passes one loop per update).
    virtual float LoopDuration() const = 0;
    /// Seconds of all loops; infinity when endless.
    double FullDuration() const;

    /// Progress shape of each loop (of the whole timeline, for a sequence).
    Ease EaseType = DefaultEase;
    /// Number of loops; -1 is endless.
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    /// Whether completion also kills; off keeps a complete tween for Restart.
    bool AutoKill = true;
    /// The object whose destruction ends the tween; empty for none.
    Ref<Object> Target;
    std::function<void()> OnStart;
    /// Runs once when every loop is done (and on kill with completion).
    std::function<void()> OnComplete;
    /// Runs at the end of each loop, the last included.
    std::function<void()> OnStepComplete;

    bool IsPlaying() const { return _playing && !_complete && !_killed; }
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool InSequence() const { return _inSequence; }
    /// Seconds played since the start, across loops.
    double Elapsed() const { return _elapsed; }
    std::int64_t CompletedLoops() const { return _completedLoops; }
    /// True when the tween had a target and that target is gone.
    bool TargetGone() const { return !Target.IsEmpty() && !Target; }

    void SetPlaying(bool playing) { _playing = playing; }
    /// Moves the timeline forward by seconds (negative counts as zero) and renders; top-level tweens only.
    void Advance(double seconds);
    /// Moves forward to total seconds since the start, running every loop end and callback passed on the way.
    void Goto(double total);
    /// Jumps to the final state after all loops (the end of the current loop when endless) and completes.
    void Finish();
    /// Shows the captured start values again and forgets the progress; the tween is then unplayed.
    void Rewind();
    /// Marks the tween dead; its owner drops it at a safe moment.
    void Kill() { _killed = true; }

    /// Renders at total seconds inside a sequence, either way in time, with no loop callbacks.
    void RenderAt(double total);
    /// Whether it was rendered since the sequence last rewound it.
    bool Begun() const { return _begun; }
    void MarkInSequence() { _inSequence = true; }

protected:
    /// Captures start values; runs once, on the first render.
    virtual void Startup() {}
    /// Renders at localTime seconds within one loop (already mirrored for the way back of a yoyo).
    virtual void Render(double localTime, bool backward) = 0;
    /// Shows the captured start values, with no callbacks.
    virtual void RewindContent() = 0;
    /// A restart-type loop went round: the content goes back to its start before the next loop renders.
    virtual void OnLoopRestart() {}
    /// Runs a callback; an exception in it is logged and goes no further.
    void Invoke(const std::function<void()>& callback);

private:
    bool Begin();
    void RenderLoop(double localTime, std::int64_t loop, double loopDuration);
    void MarkComplete();

    bool _playing = true;
    bool _started = false;
    bool _begun = false;
    bool _complete = false;
    bool _killed = false;
    bool _inSequence = false;
    double _elapsed = 0;
    double _lastRenderedAt = -1;
    std::int64_t _completedLoops = 0;
};

} // namespace Engine
