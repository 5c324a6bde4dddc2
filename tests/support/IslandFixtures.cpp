/*
 * Answers questions about islands by reading their JSON templates under a resource folder. Nothing
 * is kept between calls: each one goes back to the disk, and the site count and half size share
 * one reader.
 */
#include "support/IslandFixtures.h"

#include "platform/serializer/JsonSerializer.h"

#include <optional>
#include <string>

namespace IslandFixtures {
namespace {
namespace fs = std::filesystem;

std::optional<nlohmann::json> Template(const fs::path& root, int index) {
    std::string error;
    // The error text is dropped here; callers see only an empty result, which they turn into 0.
    return Engine::JsonSerializer::ReadFile(root / ("Maps/Map" + std::to_string(index) + ".json"), error);
}
} // namespace

fs::path SmallIslands() {
    return TARVIK_SMALL_ISLANDS;
}

int IslandCount(const fs::path& root) {
    int count = 0;
    // With Map0, Map1 and Map3 present this stops at 2, so Map3 is not counted.
    while (fs::exists(root / ("Maps/Map" + std::to_string(count) + ".json")))
        ++count;
    return count;
}

int SiteCount(const fs::path& root, int index) {
    const auto document = Template(root, index);
    if (!document) return 0;
    // A missing list reads as empty, but a Tarvik.Map component must have its fields object.
    for (const auto& component : document->value("components", nlohmann::json::array()))
        if (component.value("type", "") == "Tarvik.Map")
            return static_cast<int>(component["fields"].value("Buildings", nlohmann::json::array()).size());
    return 0;
}

float HalfSize(const fs::path& root, int index) {
    const auto document = Template(root, index);
    if (!document) return 0.0f;
    // Only direct children of the template's root are searched.
    for (const auto& child : document->value("children", nlohmann::json::array()))
        if (child.value("name", "") == "CameraClamp") return child["transform"]["position"][2].get<float>();
    return 0.0f;
}

} // namespace IslandFixtures
