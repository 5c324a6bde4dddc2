#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Counts fixed-step time, cycling from 0 to just over 1 s, once an island stands. Nothing reads the count.
class LoopBroadcaster : public MonoSingleton<LoopBroadcaster> {
    ENGINE_COMPONENT(LoopBroadcaster, "Tarvik.LoopBroadcaster")
public:
    /// Handler of "AfterCreateMap": the count starts.
    void AfterCreateMap() { _online = true; }
    float Timer() const { return _Timer; }

protected:
    /// Its own wake routine replaces the common one: it registers AfterCreateMap and is found on first use.
    void Awake() override;
    void FixedUpdate() override;

private:
    bool _online = false;
};

} // namespace Tarvik
