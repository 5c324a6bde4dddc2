/*
 * Forwards each fill call to the sequence behind the weak handle and returns the handle for
 * chaining. A handle that is empty, killed or holds a plain tween makes the call a silent no-op,
 * and so does a child that is already gone.
 */
#include "platform/tween/SequenceHandle.h"

#include "platform/tween/Sequence.h"

namespace Engine {

// The cast yields null both for a missing tween and for one that is not a sequence, so callers
// need a single check.
Sequence* SequenceHandle::GetSequence() const {
    return dynamic_cast<Sequence*>(Get());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The child is locked, not fetched raw, because the sequence takes shared ownership of it.
    if (Sequence* sequence = GetSequence())
        if (auto child = tween.Lock()) sequence->Append(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence())
        if (auto child = tween.Lock()) sequence->Join(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence())
        if (auto child = tween.Lock()) sequence->Insert(at, std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (Sequence* sequence = GetSequence()) sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    if (Sequence* sequence = GetSequence()) sequence->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace Engine
