#pragma once
#include "platform/scene/GameObject.h"
#include "platform/serializer/JsonSerializer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik {

/// The island templates as the game reaches them: "Maps/Map{i}" for i = 0, 1, ... without a gap. Main thread only.
namespace MapTemplates {

/// One loaded template and its resource path ("Maps/Map0").
struct Entry {
    std::string Path;
    const Engine::GameObject* Root = nullptr;
};

/// How many templates carry a Map, and every template or gap the game cannot reach.
struct MapCount {
    std::int32_t Amount = 0;
    std::vector<Engine::LoadError> Faults;
};

/// The resource path of island index ("Maps/Map3").
std::string MapPath(int index);
/// Counts the templates whose root carries a Map, whatever their names; a template not named "Maps/Map{i}"
/// within the run of consecutive indexes, or a gap before a later island, is a fault, since the island count
/// would then point past the last island the game can build.
MapCount CountMaps(const std::vector<Entry>& templates);
/// Every template file under "Maps/" (folders included), in path order, loaded from the resource folder;
/// refused files are left out with an error line.
std::vector<Entry> LoadFromResources();

} // namespace MapTemplates
} // namespace Tarvik
