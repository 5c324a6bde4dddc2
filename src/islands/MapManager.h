#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Builds the current island from its template and destroys the previous one.
class MapManager : public MonoSingleton<MapManager> {
    ENGINE_COMPONENT(MapManager, "Tarvik.MapManager")
};

} // namespace Tarvik
