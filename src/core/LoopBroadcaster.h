#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Counts fixed-step time once an island stands.
class LoopBroadcaster : public MonoSingleton<LoopBroadcaster> {
    ENGINE_COMPONENT(LoopBroadcaster, "Tarvik.LoopBroadcaster")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
};

} // namespace Tarvik
