/*
 * Gives game code access to a tween it does not own. Each call resolves the weak pointer anew and
 * treats a killed tween as missing, even while the service still holds it. Simple reads and writes
 * use the raw pointer from Get, while calls that can run callbacks use Lock to keep the tween
 * alive until they return.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/base/Object.h"

namespace Engine {

TweenBase* TweenHandle::Get() const {
    // The owner keeps the last reference, so a live lock does not outlast this call.
    TweenBase* tween = _tween.lock().get();
    return tween && !tween->IsKilled() ? tween : nullptr;
}

std::shared_ptr<TweenBase> TweenHandle::Lock() const {
    auto tween = _tween.lock();
    return tween && !tween->IsKilled() ? tween : nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenBase* tween = Get();
    return tween && tween->IsPlaying();
}

// With auto-kill on, a top-level tween that played to its end reads false here, because completion
// also killed it.
bool TweenHandle::IsComplete() const {
    TweenBase* tween = Get();
    return tween && tween->IsComplete();
}

double TweenHandle::Elapsed() const {
    TweenBase* tween = Get();
    return tween ? tween->Elapsed() : 0.0;
}

long long TweenHandle::CompletedLoops() const {
    TweenBase* tween = Get();
    return tween ? static_cast<long long>(tween->CompletedLoops()) : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenBase* tween = Get()) tween->EaseType = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenBase* tween = Get()) {
        // Only -1 means endless; 0 and -5 both become 1.
        tween->Loops = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
        tween->Looping = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (TweenBase* tween = Get()) tween->AutoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (TweenBase* tween = Get()) tween->Target = Ref<Object>(target);
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (TweenBase* tween = Get()) tween->OnStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenBase* tween = Get()) tween->OnComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (TweenBase* tween = Get()) tween->OnStepComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (TweenBase* tween = Get()) tween->SetPlaying(true);
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    if (TweenBase* tween = Get()) tween->SetPlaying(false);
    return *this;
}

TweenHandle& TweenHandle::Restart() {
    // Held for the call: the rewind may run code that kills this very tween.
    if (auto tween = Lock()) {
        // Rewind leaves the playing flag alone, so a paused tween needs the next call to move
        // again.
        tween->Rewind();
        tween->SetPlaying(true);
    }
    return *this;
}

// With auto-kill on, the handle is inactive once this returns.
void TweenHandle::Complete() {
    if (auto tween = Lock()) tween->Finish();
}

void TweenHandle::Kill(bool complete) {
    if (auto tween = Lock()) {
        // Finish must come first, since it does nothing on a killed tween. The Kill after it also
        // covers tweens with auto-kill off.
        if (complete) tween->Finish();
        tween->Kill();
    }
}

} // namespace Engine
