#pragma once
#include "core/MonoSingleton.h"
#include "platform/math/Vector2.h"

#include <cstdint>

namespace Tarvik {

/// The balance constants of the game; there is no configuration file. Main thread only.
class ConfigManager : public MonoSingleton<ConfigManager> {
    ENGINE_COMPONENT(ConfigManager, "Tarvik.ConfigManager")
public:
    /// The money of a fresh save and of a newly begun island.
    static constexpr std::int32_t InitialMoney = 1000;
    /// Revenue base of the cycle formula.
    static constexpr std::int32_t BaseRev = 10000;
    /// Upgrade price per unit of cycle revenue.
    static constexpr float UpgradeMult = 12.0f;
    /// Unread; the building price has its own constant.
    static constexpr std::int32_t BaseBuildingCost = 10;
    /// Next-island threshold per building site of the current island.
    static constexpr std::int32_t MapCost = 600000;
    /// Session gift per whole hour since the last quit.
    static constexpr std::int32_t SessionGiftAmountForHour = 100000;
    /// Range, in seconds, of the ocean gift's wait after each opening.
    static constexpr Engine::Vector2 OceanGiftShowRandomness{30.0f, 60.0f};

    /// The gift chest's reward, drawn anew at each read: 50,000 .. 99,999 times the standing buildings of the
    /// island on show; 0 while no island is on show.
    std::int32_t OceanGift() const;
};

} // namespace Tarvik
