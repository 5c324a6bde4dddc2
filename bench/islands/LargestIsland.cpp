/*
 * Probes template paths 0, 1, 2 and so on until one has no file, loading each to compare building
 * counts.
 */
#include "LargestIsland.h"

#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/serializer/Resources.h"

#include <cstddef>

LargestIsland LargestIsland::Find() {
    LargestIsland found;
    std::size_t most = 0;
    for (int i = 0; Engine::Resources::Resolve(Tarvik::MapManager::TemplatePath(i), ".json").File; ++i) {
        auto* island = Engine::Resources::Load<Tarvik::Map>(Tarvik::MapManager::TemplatePath(i));
        found.Count = i + 1;
        // Strictly greater keeps the earlier of equals: sizes 3, 5, 5 give Index 1.
        if (island && island->Buildings.size() > most) {
            most = island->Buildings.size();
            found.Index = i;
        }
    }
    return found;
}
