/*
 * Plays tweens and callbacks along one timeline. The adding methods place content at a start time
 * and keep the append point, the last start and the total duration up to date. Render bends the
 * local time by the ease, renders the children at that time, then runs the callbacks lying between
 * the last cursor and the new one. Rewinding and loop restarts reset the children and the cursor
 * alike.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cassert>

namespace Engine {

void Sequence::Place(double at, std::shared_ptr<TweenBase> tween) {
    assert(tween && "Put a live tween into a sequence");
    assert(!IsStarted() && "Add to a sequence before it first plays");
    assert(!tween->IsStarted() && !tween->InSequence() && "A tween goes into one sequence, before it plays");
    // Repeats the checks that matter when asserts are compiled out, so such a tween is not
    // entered.
    if (!tween || tween->InSequence() || tween.get() == this) return;
    if (tween->Loops < 0) {
        assert(false && "An endless tween cannot be part of a sequence; give it a loop count");
        tween->Loops = 1;
    }
    at = std::max(at, 0.0);
    tween->MarkInSequence();
    _duration = std::max(_duration, at + tween->FullDuration());
    _lastStart = at;
    // Entries stay ordered by start time, so later tweens of one property win when they overlap.
    auto position = std::upper_bound(_entries.begin(), _entries.end(), at,
                                     [](double value, const Entry& entry) { return value < entry.Start; });
    _entries.insert(position, Entry{at, std::move(tween)});
}

void Sequence::Append(std::shared_ptr<TweenBase> tween) {
    const double at = _appendAt;
    const double length = tween ? tween->FullDuration() : 0;
    Place(at, std::move(tween));
    _appendAt = at + length;
}

void Sequence::Join(std::shared_ptr<TweenBase> tween) {
    const double at = _lastStart;
    const double length = tween ? tween->FullDuration() : 0;
    Place(at, std::move(tween));
    // The append point only moves forward: joining 3 seconds to an appended 2 seconds puts the
    // next append at 3, while joining 1 second leaves it at 2.
    _appendAt = std::max(_appendAt, at + length);
}

void Sequence::Insert(double at, std::shared_ptr<TweenBase> tween) {
    Place(at, std::move(tween));
}

void Sequence::AppendInterval(double seconds) {
    _appendAt += std::max(seconds, 0.0);
    // Lets a pause at the end count towards the sequence's length.
    _duration = std::max(_duration, _appendAt);
}

void Sequence::AppendCallback(std::function<void()> callback) {
    InsertCallback(_appendAt, std::move(callback));
}

void Sequence::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    _duration = std::max(_duration, at);
    // Not sorted by time: callbacks passed in the same render run in the order they were added,
    // backwards as well.
    _callbacks.push_back(Callback{at, std::move(callback)});
}

void Sequence::Render(double localTime, bool /*backward*/) {
    const double eased =
        _duration > 0 ? static_cast<double>(EaseValue(EaseType, static_cast<float>(localTime / _duration))) * _duration
                      : 0.0;
    // Direction comes from the eased time, not from the parameter, since an overshooting ease can
    // turn back while the local time still runs on.
    const bool forward = eased >= _cursor;
    const auto renderEntry = [eased](const Entry& entry) {
        if (eased >= entry.Start)
            entry.Tween->RenderAt(eased - entry.Start);
        else if (entry.Tween->Begun())
            entry.Tween->RenderAt(0);
    };
    if (forward)
        for (size_t i = 0; i < _entries.size(); ++i)
            renderEntry(_entries[i]);
    else
        for (size_t i = _entries.size(); i-- > 0;)
            renderEntry(_entries[i]);

    const double from = _cursor;
    // Set before the callbacks run, so a reset of the cursor from inside one is not overwritten.
    _cursor = eased;
    // By index: a callback may kill this sequence, which then stops here.
    for (size_t i = 0; i < _callbacks.size() && !IsKilled(); ++i) {
        const double at = _callbacks[i].At;
        // The range leaves out where the cursor was and includes where it lands, so no callback
        // runs twice at a boundary. One at 1.0 runs on a step from 0.8 to 1.0, but not on the next
        // from 1.0 to 1.2.
        const bool passed = forward ? (from < at && at <= eased) : (eased <= at && at < from);
        if (passed) Invoke(_callbacks[i].Run);
    }
}

void Sequence::RewindChildren() {
    // Backwards, so the earliest tween of a property puts back the value it captured.
    for (size_t i = _entries.size(); i-- > 0;)
        _entries[i].Tween->Rewind();
    // Callback times are never below 0, so the next forward pass can run them all again, those at
    // 0 included.
    _cursor = -1;
}

void Sequence::RewindContent() {
    RewindChildren();
}

void Sequence::OnLoopRestart() {
    RewindChildren();
}

} // namespace Engine
