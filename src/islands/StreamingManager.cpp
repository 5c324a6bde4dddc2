/*
 * Brings up play on the current island through three other managers, and announces the
 * movie-blocked flag on the event bus.
 */
#include "islands/StreamingManager.h"

#include "core/EventManager.h"
#include "core/InputManager.h"
#include "islands/MapManager.h"
#include "platform/events/EventBus.h"
#include "ui/UIManager.h"

namespace Tarvik {

void StreamingManager::SetIsMovieBlocked(bool value) {
    _isMovieBlocked = value;
    // Raised even when the value is unchanged; handlers that read the flag back already see the
    // new one.
    Engine::EventBus::Current().Raise(EventManager::MovieBlocked, value);
}

void StreamingManager::Decide() {
    InputManager()->SetEnabled(true);
    UiManager()->ShowGamePlayUi();
    MapManager()->CreateCurrentMap();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::StreamingManager)
