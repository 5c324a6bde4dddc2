#pragma once
#include "platform/tween/TweenBase.h"

#include <functional>
#include <memory>

namespace Engine {

class Object;

/// A weak handle to a tween or sequence. Every call on a handle whose tween was killed (or never set) does
/// nothing and the queries read as idle, so a handle may be kept and used after its tween is gone.
/// The setters return the handle for chaining; set them before the first update (a created tween first
/// updates in the next frame phase).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenBase> tween) : _tween(std::move(tween)) {}

    /// The tween exists and was not killed.
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played since the start, across loops; 0 for a missing tween.
    double Elapsed() const;
    long long CompletedLoops() const;

    TweenHandle& SetEase(Ease ease);
    /// loops -1 for endless; a zero or lower count other than -1 counts as one.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetAutoKill(bool autoKill);
    /// The object whose destruction ends the tween (nullptr for none).
    TweenHandle& SetTarget(Object* target);
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);

    /// Resumes from where it was paused (or starts a tween created paused).
    TweenHandle& Play();
    TweenHandle& Pause();
    /// Back to the captured start values, then plays from the beginning; no effect once killed.
    TweenHandle& Restart();
    /// Jumps to the final state after all loops and runs OnComplete; auto-kill then kills it.
    void Complete();
    /// Kills the tween; with complete, Complete runs first.
    void Kill(bool complete = false);

    /// The tween itself while it lives, for the package's own use.
    TweenBase* Get() const;
    std::shared_ptr<TweenBase> Lock() const;

private:
    std::weak_ptr<TweenBase> _tween;
};

} // namespace Engine
