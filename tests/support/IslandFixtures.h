#pragma once
// The island facts the tests read from the templates they run on, and the resource folder that keeps the two
// small islands the scripted-run checks were written on.
#include <filesystem>

namespace IslandFixtures {

/// The resource folder of the two small islands (Map0 with 5 sites, Map1 with 6), assembled in the build tree by
/// tests/CMakeLists.txt from the real folder and tests/fixtures/small-islands.
std::filesystem::path SmallIslands();

/// The number of island templates Maps/Map0, Maps/Map1, ... in the resource folder root, counted up to the first gap.
int IslandCount(const std::filesystem::path& root);

/// The number of building sites of Maps/Map<index>.json in root, from its Tarvik.Map; 0 when it cannot be read.
int SiteCount(const std::filesystem::path& root, int index);

/// The half size of the camera square of Maps/Map<index>.json in root (its CameraClamp's z); 0 when unreadable.
float HalfSize(const std::filesystem::path& root, int index);

} // namespace IslandFixtures
