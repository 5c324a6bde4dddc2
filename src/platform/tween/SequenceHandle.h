#pragma once
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace Engine {

class Sequence;

/// A weak handle to a sequence, with the calls that fill it. Fill it before it first plays; a tween put in it is
/// driven by the sequence from then on (its own handle still reads its state, but Play and Pause do nothing).
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<TweenBase> sequence) : TweenHandle(std::move(sequence)) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    /// At seconds from the sequence start.
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    /// A callback at seconds from the sequence start.
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);

private:
    Sequence* GetSequence() const;
};

} // namespace Engine
