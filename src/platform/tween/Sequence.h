#pragma once
#include "platform/tween/TweenBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A timeline of tweens and callbacks. Its ease (linear unless set) bends the whole timeline; its loops repeat
/// all of it. Tweens put in it stop being driven on their own and must not loop endlessly. Content is added
/// before the sequence first plays.
class Sequence final : public TweenBase {
public:
    Sequence() { EaseType = Ease::Linear; }

    /// After everything appended so far.
    void Append(std::shared_ptr<TweenBase> tween);
    /// At the same time as the last appended or inserted tween.
    void Join(std::shared_ptr<TweenBase> tween);
    /// At seconds from the sequence start, leaving the append point where it is.
    void Insert(double at, std::shared_ptr<TweenBase> tween);
    /// Moves the append point on by seconds.
    void AppendInterval(double seconds);
    /// A callback at the append point.
    void AppendCallback(std::function<void()> callback);
    /// A callback at seconds from the sequence start.
    void InsertCallback(double at, std::function<void()> callback);

    float LoopDuration() const override { return static_cast<float>(_duration); }

protected:
    void Render(double localTime, bool backward) override;
    void RewindContent() override;
    void OnLoopRestart() override;

private:
    struct Entry {
        double Start;
        std::shared_ptr<TweenBase> Tween;
    };
    struct Callback {
        double At;
        std::function<void()> Run;
    };
    void Place(double at, std::shared_ptr<TweenBase> tween);
    void RewindChildren();

    std::vector<Entry> _entries;
    std::vector<Callback> _callbacks;
    double _appendAt = 0;
    double _lastStart = 0;
    double _duration = 0;
    // Sequence time of the last render; -1 before the first, so callbacks at time 0 run.
    double _cursor = -1;
};

} // namespace Engine
