/*
 * Runs each timer as a coroutine over state shared by its handles. The constructor fills that
 * state, lists the handle with LoopTimerManager and starts the loop; Kill only requests a stop,
 * which the loop or its pending wait then notices.
 */
#include "core/LoopTimer.h"

#include "core/LoopTimerManager.h"
#include "platform/base/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace Tarvik {
namespace {
// The loop holds the timer's state alive through its own share, so a dropped handle never leaves it dangling.
template <class State> Engine::Task RunLoop(std::shared_ptr<State> state) {
    std::stop_token token = state->cts.get_token();
    try {
        while (true) {
            // Catches a Kill made by the end action: the loop then finishes here, without the
            // cancellation log line.
            if (token.stop_requested()) co_return;
            while (!state->playable && !token.stop_requested())
                co_await Engine::NextFrame(token);
            if (state->cycleStartAction) state->cycleStartAction();
            co_await Engine::WaitSeconds(state->interval, token);
            if (state->cycleEndAction) state->cycleEndAction();
        }
    } catch (const Engine::OperationCanceled&) {
        Engine::Log::Info("Loop iptal edildi.");
    }
}
} // namespace

LoopTimer::LoopTimer(float interval, std::function<void()> cycleEndAction, std::function<void()> cycleStartAction,
                     bool playable)
    : _state(std::make_shared<State>()) {
    _state->interval = interval;
    _state->cycleStartAction = std::move(cycleStartAction);
    _state->cycleEndAction = std::move(cycleEndAction);
    _state->playable = playable;
    // Listed before the loop starts, because RunLoop may call the start action at once, and a
    // teardown raised there must already find this timer.
    if (auto* manager = LoopTimerManager::Instance()) manager->Add(*this);
    RunLoop(_state);
}

void LoopTimer::Kill() {
    _state->cts.request_stop();
}

bool LoopTimer::Cancelled() const {
    return _state->cts.stop_requested();
}

} // namespace Tarvik
