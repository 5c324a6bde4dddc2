#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The named events of the game and the quit flag.
class EventManager : public MonoSingleton<EventManager> {
    ENGINE_COMPONENT(EventManager, "Tarvik.EventManager")
protected:
    /// Its own quit routine replaces the common one: the record is kept after quit.
    void OnApplicationQuit() override;
};

} // namespace Tarvik
