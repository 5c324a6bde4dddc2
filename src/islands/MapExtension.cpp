/*
 * Finds the Map beside this component and registers the component with the engine.
 */
#include "islands/MapExtension.h"

#include "islands/Map.h"
#include "platform/scene/GameObject.h"

namespace Tarvik {

Tarvik::Map* MapExtension::_map() const {
    return GetComponent<Tarvik::Map>();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::MapExtension)
