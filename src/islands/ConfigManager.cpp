/*
 * Draws the ocean gift's reward and scales it by the island on show, held at the int maximum when
 * the product would pass it.
 */
#include "islands/ConfigManager.h"

#include "islands/EconomyFormulas.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Random.h"

namespace Tarvik {

std::int32_t ConfigManager::OceanGift() const {
    const Map* map = MapManager()->CurrentMap.Get();
    if (!map) return 0;
    const int draw = Engine::Random::Range(50000, 100000);
    // With an UpgradeIndex of 2, a draw of 60,000 pays 180,000.
    return EconomyFormulas::SaturatingMultiply(draw, map->UpgradeIndex() + 1);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ConfigManager)
