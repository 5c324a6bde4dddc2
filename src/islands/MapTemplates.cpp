/*
 * Turns the files under the Maps folder into loaded templates and checks that the islands among
 * them form an unbroken run of indexes from 0. LoadFromResources gathers the entries; CountMaps
 * judges them without reading the disk. Amount is filled in even when there are faults, so a
 * caller must look at Faults before using it.
 */
#include "islands/MapTemplates.h"

#include "islands/Map.h"
#include "platform/serializer/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace Tarvik::MapTemplates {

std::string MapPath(int index) {
    return "Maps/Map" + std::to_string(index);
}

MapCount CountMaps(const std::vector<Entry>& templates) {
    MapCount count;
    // Keyed by path, so a path listed twice counts once. Text order puts Map10 before Map2, hence
    // the run below is probed by index.
    std::map<std::string, const Entry*> islands;
    for (const Entry& entry : templates)
        if (entry.Root && entry.Root->GetComponent<Map>()) islands.emplace(entry.Path, &entry);
    count.Amount = static_cast<std::int32_t>(islands.size());
    int reachable = 0;
    while (islands.contains(MapPath(reachable)))
        ++reachable;
    // The paths are distinct, so equal numbers mean the run holds every island. With Map0, Map1
    // and Map3, Amount is 3 and reachable is 2: Map3 is reported, then Map2 as missing.
    if (reachable == count.Amount) return count;
    for (const auto& [path, entry] : islands) {
        bool inRun = false;
        for (int i = 0; i < reachable && !inRun; ++i)
            inRun = path == MapPath(i);
        if (!inRun)
            count.Faults.push_back({path + ".json", entry->Root->Name(), "", "",
                                    reachable == 0 ? "carries a Tarvik.Map but the game builds islands only from "
                                                     "Maps/Map0 on, which is missing"
                                                   : "carries a Tarvik.Map but the game builds islands only from "
                                                     "Maps/Map0 to " +
                                                         MapPath(reachable - 1)});
    }
    count.Faults.push_back({MapPath(reachable) + ".json", "", "", "",
                            "is missing, so the island count " + std::to_string(count.Amount) +
                                " would point past the last island the game can build"});
    return count;
}

std::vector<Entry> LoadFromResources() {
    std::vector<std::string> paths;
    const std::filesystem::path folder = Engine::Resources::Root() / "Maps";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path relative = it->path().lexically_relative(Engine::Resources::Root());
        // Without the extension and with forward slashes, the path has the form that MapPath
        // builds and CountMaps compares.
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting gives the same load order on every machine.
    std::sort(paths.begin(), paths.end());
    std::vector<Entry> templates;
    for (const std::string& path : paths)
        if (const Engine::GameObject* root = Engine::Resources::LoadTemplate(path)) templates.push_back({path, root});
    return templates;
}

} // namespace Tarvik::MapTemplates
