#include "platform/tasks/Waits.h"

#include "platform/base/Time.h"

#include <utility>

namespace Engine {

Wait::Wait(WaitState::Kind kind, std::stop_token token) {
    _state.What = kind;
    _state.Token = std::move(token);
}

bool Wait::AlreadyCancelled() {
    if (!_state.Token.stop_requested()) return false;
    _state.Cancelled = true;
    return true;
}

void Wait::await_suspend(std::coroutine_handle<> handle) {
    _state.Handle = handle;
    _state.StartFrame = Time::FrameCount();
    // Nothing of this object may be touched after Enqueue: at scene teardown it destroys the frame holding us.
    TaskScheduler::Current().Enqueue(_state);
}

void Wait::await_resume() const {
    if (_state.Cancelled) throw OperationCanceled();
    if (_state.Failure) std::rethrow_exception(_state.Failure);
}

NextFrame::NextFrame(std::stop_token token) : Wait(WaitState::Kind::NextFrame, std::move(token)) {}

bool NextFrame::await_ready() {
    return AlreadyCancelled();
}

// A wait of zero or less (or not a number) still lasts until the next frame: ending at once would let a loop of
// such waits spin inside one frame forever.
WaitSeconds::WaitSeconds(double seconds, std::stop_token token) : Wait(WaitState::Kind::GameSeconds, std::move(token)) {
    _state.Seconds = seconds > 0 ? seconds : 0;
}

bool WaitSeconds::await_ready() {
    return AlreadyCancelled();
}

WaitRealSeconds::WaitRealSeconds(double seconds, std::stop_token token)
    : Wait(WaitState::Kind::RealSeconds, std::move(token)), _seconds(seconds) {}

bool WaitRealSeconds::await_ready() {
    if (AlreadyCancelled()) return true;
    _state.Seconds = Time::RealTime() + (_seconds > 0 ? _seconds : 0);
    return false;
}

WaitWhile::WaitWhile(std::function<bool()> condition, std::stop_token token)
    : Wait(WaitState::Kind::While, std::move(token)) {
    _state.Condition = std::move(condition);
}

bool WaitWhile::await_ready() {
    return AlreadyCancelled() || !_state.Condition || !_state.Condition();
}

WaitUntil::WaitUntil(std::function<bool()> condition, std::stop_token token)
    : WaitWhile([inner = std::move(condition)] { return inner ? !inner() : false; }, std::move(token)) {}

} // namespace Engine
