/*
 * Turns the island teardown event into a stop request for the listed timers.
 */
#include "core/LoopTimerManager.h"

#include "core/EventManager.h"
#include "platform/events/EventBus.h"

namespace Tarvik {

void LoopTimerManager::Awake() {
    Engine::EventBus::Current().Register(EventManager::MapDestroyed, this, &LoopTimerManager::KillAll);
}

void LoopTimerManager::KillAll() {
    // Handles share state, so killing the listed copy also stops the timer its creator holds.
    for (auto& timer : LoopTimers)
        timer.Kill();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::LoopTimerManager)
