#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Records every object taken from the object pool and returns them all when an island is torn down.
class PoolTracker : public MonoSingleton<PoolTracker> {
    ENGINE_COMPONENT(PoolTracker, "Tarvik.PoolTracker")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
};

} // namespace Tarvik
