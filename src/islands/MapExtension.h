#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

class Map;

/// Editor helper beside an island root; nothing in the game calls it.
class MapExtension : public InstanceBehaviour {
    ENGINE_COMPONENT(MapExtension, "Tarvik.MapExtension")
private:
    /// The Map on this object, or nullptr.
    Tarvik::Map* _map() const;
};

} // namespace Tarvik
