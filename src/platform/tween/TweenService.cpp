#include "platform/tween/TweenService.h"

#include "platform/base/Time.h"

#include <algorithm>

namespace Engine {

TweenService::TweenService(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(Phase::Frame, [this] { Update(Time::DeltaTime()); });
}

TweenService::~TweenService() {
    _scene.RemoveHook(_hook);
}

TweenHandle TweenService::Add(std::shared_ptr<TweenBase> tween) {
    TweenHandle handle{std::weak_ptr<TweenBase>(tween)};
    _tweens.push_back(std::move(tween));
    return handle;
}

void TweenService::Update(float seconds) {
    if (_inUpdate) return;
    _inUpdate = true;
    ++_depth;
    // Tweens added by callbacks during this pass land past count and wait for the next pass. The raw pointer
    // stays valid while the vector grows, because nothing is freed before Compact.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenBase* tween = _tweens[i].get();
        if (tween->IsKilled() || tween->InSequence()) continue;
        if (tween->TargetGone()) {
            tween->Kill();
            continue;
        }
        if (tween->IsPlaying()) tween->Advance(seconds);
    }
    _inUpdate = false;
    --_depth;
    Compact();
}

void TweenService::Compact() {
    if (_depth > 0) return;
    std::erase_if(_tweens,
                  [](const std::shared_ptr<TweenBase>& tween) { return tween->IsKilled() || tween->InSequence(); });
}

int TweenService::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere(complete, [target](const TweenBase& tween) { return tween.Target.RawPointer() == target; });
}

int TweenService::KillAll(bool complete) {
    return KillWhere(complete, [](const TweenBase&) { return true; });
}

int TweenService::KillWhere(bool complete, const std::function<bool(const TweenBase&)>& matches) {
    int killed = 0;
    ++_depth;
    // By index and up to the first size: completion callbacks may add tweens, which this call leaves alone.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenBase> tween = _tweens[i];
        if (tween->IsKilled() || tween->InSequence() || !matches(*tween)) continue;
        if (complete && !tween->TargetGone()) tween->Finish();
        tween->Kill();
        ++killed;
    }
    --_depth;
    Compact();
    return killed;
}

int TweenService::Count() const {
    return static_cast<int>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const auto& tween) { return !tween->IsKilled() && !tween->InSequence(); }));
}

} // namespace Engine
