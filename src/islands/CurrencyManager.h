#pragma once
#include "core/Checkpoint.h"
#include "core/MonoSingleton.h"

#include <cstdint>
#include <string_view>

namespace Tarvik {

/// The player's money, a 32-bit amount saved under "Money". Every write stores the amount and then raises
/// "MoneyAmountChanged", even when it did not change; sums that would pass the int range saturate. The money
/// starts at 1000 again on a newly begun island: at the very first launch and after a move to the next island,
/// never at a plain restart. Main thread only.
class CurrencyManager : public MonoSingleton<CurrencyManager>, public ICheckpointSaver {
    ENGINE_COMPONENT(CurrencyManager, "Tarvik.CurrencyManager")
public:
    static constexpr std::string_view SaveKey = "Money";

    int MoneyAmount() const { return money; }
    /// One write of money + amount.
    void AddMoney(int amount);
    /// One write of money - amount; no lower bound (callers test MoneyEnough first).
    void RemoveMoney(int amount);
    /// Whether the money reaches coming.
    bool MoneyEnough(int coming) const { return money >= coming; }

    /// Handler of "AfterCreateMap": the reset of a newly begun island, then "MoneyAmountChanged" in every case.
    void AfterCreateMap();

    /// Saves "Money".
    void SaveState() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMoneyAmount(int value);

    std::int32_t money = 1000;
    // The save held no money when this run loaded it: the player's very first launch.
    bool _firstLaunch = false;
    // Islands built so far in this run; every build after the first comes from a move to the next island.
    int _islandsBuilt = 0;
};

} // namespace Tarvik
