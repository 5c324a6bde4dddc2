#pragma once
#include "IslandPlan.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

/// Builds island templates and the building canvas template as inert objects, from the declarative description.
namespace IslandBuilder {

/// The template of one island: root, camera clamp, sites, island branches, paths, city scenery and fixed scenery.
Engine::GameObject* BuildIsland(const IslandPlan::Island& island, Engine::Scene& scene);

/// The canvas shown above each standing building.
Engine::GameObject* BuildBuildingCanvas(Engine::Scene& scene);

} // namespace IslandBuilder
