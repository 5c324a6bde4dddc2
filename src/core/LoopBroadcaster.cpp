/*
 * Starts on the island event, then accumulates time in each fixed step.
 */
#include "core/LoopBroadcaster.h"

#include "core/EventManager.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"

namespace Tarvik {

void LoopBroadcaster::Awake() {
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &LoopBroadcaster::AfterCreateMap);
}

void LoopBroadcaster::FixedUpdate() {
    if (!_online) return;
    // With 0.25 s steps the count reaches 1.25, since 1 is not above 1, then drops to 0.25.
    if (_Timer > 1) _Timer = 0;
    _Timer += Engine::Time::DeltaTime();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::LoopBroadcaster)
