#pragma once
#include "core/MonoSingleton.h"

#include <cstdint>

namespace Tarvik {

/// The offer of the next island: keeps the money threshold of the island on show, tells the offer panel at
/// every change of money whether it is reached, and makes the move when the play button is pressed. Moving
/// takes no money. Main thread only.
class NextMapManager : public MonoSingleton<NextMapManager> {
    ENGINE_COMPONENT(NextMapManager, "Tarvik.NextMapManager")
public:
    /// The move to the next island, the play button's action. It happens only while an island is on show,
    /// it is not the last and the money reaches its threshold; otherwise nothing. Progress is saved before
    /// the index changes; on phones the interstitial is asked for first (it never makes the move wait).
    void ClickPlayBtn();

    /// The threshold of the island on show; 0 before the first island.
    std::int32_t NextMapCost() const { return _nextMapCost; }

protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;

private:
    void CheckMoneyEnough();
    void SetNextMapCost();

    std::int32_t _nextMapCost = 0;
};

} // namespace Tarvik
