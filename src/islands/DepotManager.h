#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The editor-set catalogue of building categories, island data, sprites and materials.
class DepotManager : public MonoSingleton<DepotManager> {
    ENGINE_COMPONENT(DepotManager, "Tarvik.DepotManager")
};

} // namespace Tarvik
