#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Keeps every repeating timer and cancels them all when an island is torn down.
class LoopTimerManager : public MonoSingleton<LoopTimerManager> {
    ENGINE_COMPONENT(LoopTimerManager, "Tarvik.LoopTimerManager")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
};

} // namespace Tarvik
