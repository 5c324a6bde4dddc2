#pragma once
#include "core/LoopTimer.h"
#include "core/MonoSingleton.h"

#include <vector>

namespace Tarvik {

/// Keeps every repeating timer of the run and cancels them all when an island is torn down ("MapDestroyed").
class LoopTimerManager : public MonoSingleton<LoopTimerManager> {
    ENGINE_COMPONENT(LoopTimerManager, "Tarvik.LoopTimerManager")
public:
    /// Every timer made during the run, cancelled ones included, in the order made; never emptied.
    std::vector<LoopTimer> LoopTimers;

    void Add(const LoopTimer& item) { LoopTimers.push_back(item); }
    /// Cancels every timer, in list order.
    void KillAll();

protected:
    /// Its own wake routine replaces the common one: it registers KillAll and is found on first use.
    void Awake() override;
};

} // namespace Tarvik
