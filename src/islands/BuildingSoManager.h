#pragma once
#include "core/MonoSingleton.h"
#include "islands/BuildingType.h"

#include <memory>

namespace Tarvik {

class BuildingSO;

/// Editor-time keeper of building data assets; nothing calls it.
class BuildingSoManager : public MonoSingleton<BuildingSoManager> {
    ENGINE_COMPONENT(BuildingSoManager, "Tarvik.BuildingSoManager")
public:
    /// The same look-up as the catalogue's.
    std::shared_ptr<BuildingSO> GetBuildingSo(BuildingType buildingType) const;
};

} // namespace Tarvik
