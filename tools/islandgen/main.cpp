// The island content generator: builds the island templates, their data assets and icons, the greyscale
// material and the building canvas template from the declarative description, and writes them into the
// resource folder, or with --check fails when the committed files differ.
#include "BuildingMeshes.h"
#include "IslandBuilder.h"
#include "IslandPlan.h"
#include "PrimitiveMesh.h"
#include "SceneryMeshes.h"
#include "UnitBuilder.h"
#include "core/IdBase.h"
#include "islands/IslandTemplateCheck.h"
#include "islands/MapSO.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Ids of the generated Population object start here, past every id the hand-written scene uses.
constexpr std::int64_t PopulationIdBase = 100000;
const std::set<std::string> PopulationTypes = {"Tarvik.PrimeContractor", "Tarvik.CharacterContractor",
                                               "Tarvik.VehicleContractor", "Tarvik.AnimalContractor", "Tarvik.Ikea"};

struct Options {
    bool Check = false;
    fs::path Resources = TARVIK_SOURCE_RESOURCES;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

json IconFile(const IslandPlan::Island& island) {
    auto colour = [](const Engine::Color& c) { return json::array({c.r, c.g, c.b, c.a}); };
    return {{"shape", island.IconShape},
            {"width", 128},
            {"height", 128},
            {"radius", 28},
            {"fill", colour(island.IconFill)},
            {"outline", colour(island.IconOutline)},
            {"outlineWidth", 6}};
}

std::string MaterialText(const Engine::Color& c) {
    char text[128];
    std::snprintf(text, sizeof text, "{\"color\": [%.2f, %.2f, %.2f, 1.0], \"lit\": true}\n", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b));
    return text;
}

// The files the island templates load while they are built: the models, the scenery, the land and the
// ground materials. A site whose kind has no model, or a kind used twice, is a fault of the description.
std::map<std::string, std::string> ModelFiles(std::vector<std::string>& faults) {
    std::map<std::string, std::string> files;
    std::set<std::string> kinds;
    for (const auto& island : IslandPlan::Islands()) {
        for (const auto& site : island.Sites) {
            const std::string mesh = IslandPlan::ModelMesh(site);
            if (!kinds.insert(mesh).second) faults.push_back(island.Name + ": " + mesh + " stands on another site");
            const auto model = BuildingMeshes::Model(site.Type, site.Width, site.Height, site.Depth);
            if (model.empty()) faults.push_back(island.Name + ": " + mesh + " has no model");
            files[mesh + ".json"] = PrimitiveMesh::MeshText(model);
        }
        files[IslandPlan::LandMesh(island) + ".json"] =
            PrimitiveMesh::MeshText(SceneryMeshes::Land(island.Scenery.Coast));
        files[IslandPlan::ShoreMesh(island) + ".json"] =
            PrimitiveMesh::MeshText(SceneryMeshes::Shore(island.Scenery.Coast));
    }
    for (const auto& [path, shapes] : SceneryMeshes::All())
        files[path + ".json"] = PrimitiveMesh::MeshText(shapes);
    for (const auto& [path, colour] : IslandPlan::GroundMaterials())
        files[path + ".json"] = MaterialText(colour);
    return files;
}

// Every file the generator owns, by path relative to the resource folder; islands are also checked here, so a
// description that breaks the template rules never reaches the resource folder.
bool Produce(std::map<std::string, std::string>& files, std::vector<std::string>& faults) {
    Engine::Scene scene("Generator");
    std::set<std::string> ids;
    const auto& islands = IslandPlan::Islands();
    for (size_t i = 0; i < islands.size(); ++i) {
        const IslandPlan::Island& island = islands[i];
        const std::string mapFile = "Maps/Map" + std::to_string(i) + ".json";
        if (island.Name != "Map" + std::to_string(i))
            faults.push_back(mapFile + ": the island is named " + island.Name);
        Engine::GameObject* root = IslandBuilder::BuildIsland(island, scene);
        for (const auto& fault : Tarvik::IslandTemplateCheck::Validate(*root, mapFile))
            faults.push_back(fault.ToString());
        for (auto* identified : root->GetComponentsInChildren<Tarvik::IdBase>(true))
            if (!ids.insert(identified->Id).second)
                faults.push_back(mapFile + ": " + Tarvik::IslandTemplateCheck::PathOf(*identified->gameObject()) +
                                 ": Id is used by another template");
        files[mapFile] = Engine::JsonSerializer::ToText(Engine::JsonSerializer::SaveObject(*root));

        const std::string iconPath = "Sprites/Icons/Map" + std::to_string(i);
        files[iconPath + ".json"] = Engine::JsonSerializer::ToText(IconFile(island));
        auto icon = Engine::Sprite::FromShape({});
        icon->SetPath(iconPath);
        Tarvik::MapSO data;
        data.BuildingAmount = static_cast<int>(island.Sites.size());
        data.Icon = icon;
        files["MapSos/Map" + std::to_string(i) + ".json"] =
            Engine::JsonSerializer::ToText(Engine::JsonSerializer::SaveDataAsset(data));
    }
    files["Materials/GreyScale.json"] =
        Engine::JsonSerializer::ToText({{"color", {1.0, 1.0, 1.0, 1.0}}, {"lit", false}, {"greyscale", true}});
    for (const auto& [relative, text] : UnitBuilder::MaterialFiles())
        files[relative] = text;
    files["MapEtc/BuildingCanvas.json"] =
        Engine::JsonSerializer::ToText(Engine::JsonSerializer::SaveObject(*IslandBuilder::BuildBuildingCanvas(scene)));
    return faults.empty();
}

// The game scene must know as many islands as there are templates, and one data asset per island. The scene
// is authored by hand; until it carries the two managers there is nothing to compare.
void CheckScene(const fs::path& resources, size_t islandCount, std::vector<std::string>& faults) {
    std::string error;
    auto scene = Engine::JsonSerializer::ReadFile(resources / "Scenes/Game.json", error);
    if (!scene) {
        faults.push_back("Scenes/Game.json: " + error);
        return;
    }
    bool sawLevels = false, sawDepot = false;
    std::vector<const json*> stack;
    for (const auto& object : (*scene)["objects"])
        stack.push_back(&object);
    while (!stack.empty()) {
        const json& object = *stack.back();
        stack.pop_back();
        for (const auto& component : object.value("components", json::array())) {
            const std::string type = component.value("type", "");
            const json fields = component.value("fields", json::object());
            if (type == "Tarvik.LevelIndexManager") {
                sawLevels = true;
                if (fields.value("MapAmount", 0) != static_cast<int>(islandCount))
                    faults.push_back("Scenes/Game.json: Tarvik.LevelIndexManager.MapAmount should be " +
                                     std::to_string(islandCount));
            } else if (type == "Tarvik.DepotManager") {
                sawDepot = true;
                json expected = json::array();
                for (size_t i = 0; i < islandCount; ++i)
                    expected.push_back({{"asset", "MapSos/Map" + std::to_string(i)}});
                if (fields.value("MapSos", json::array()) != expected)
                    faults.push_back("Scenes/Game.json: Tarvik.DepotManager.MapSos should list MapSos/Map0 ... Map" +
                                     std::to_string(islandCount - 1));
            }
        }
        // The stack keeps pointers, so the children are taken from the document itself, never from a copy.
        if (auto children = object.find("children"); children != object.end())
            for (const auto& child : *children)
                stack.push_back(&child);
    }
    if (!sawLevels || !sawDepot)
        std::printf("Scenes/Game.json carries no %s yet: its island count is not compared\n",
                    !sawLevels ? "Tarvik.LevelIndexManager" : "Tarvik.DepotManager");
}

// Renumbers every local id and reference of a generated tree past the scene's own ids.
void OffsetIds(json& node, std::int64_t offset) {
    if (node.is_object()) {
        if (node.size() == 1 && node.contains("ref") && node["ref"].is_number_integer()) {
            node["ref"] = node["ref"].get<std::int64_t>() + offset;
            return;
        }
        for (auto& [key, value] : node.items()) {
            if (key == "id" && value.is_number_integer())
                value = value.get<std::int64_t>() + offset;
            else
                OffsetIds(value, offset);
        }
    } else if (node.is_array()) {
        for (auto& value : node)
            OffsetIds(value, offset);
    }
}

// The game scene is authored by hand except for its "Population" object, which the generator owns: the
// contractors with their sub-contractors and one copy of every unit template (also written under Units/).
void ProducePopulation(const fs::path& resources, std::map<std::string, std::string>& files,
                       std::vector<std::string>& faults) {
    // The hand-written part keeps its key order and layout, so the generator's edit is the Population object
    // alone and hand edits of the rest stay small diffs.
    const std::string text = ReadText(resources / "Scenes/Game.json");
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.contains("objects")) {
        faults.push_back("Scenes/Game.json: not a scene file");
        return;
    }
    Engine::Scene scene("Units");
    Engine::GameObject* population = UnitBuilder::BuildPopulation(scene);
    for (const auto& [name, unit] : UnitBuilder::Templates(*population))
        files["Units/" + name + ".json"] = Engine::JsonSerializer::ToText(Engine::JsonSerializer::SaveObject(*unit));
    json generated = Engine::JsonSerializer::SaveObject(*population);
    OffsetIds(generated, PopulationIdBase);

    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    size_t after = 0;
    for (auto& object : document["objects"]) {
        if (object.value("name", "") == "Population") continue;
        if (object.value("name", "") == "Managers") {
            // The contractors live on the Population object, next to what they hold.
            nlohmann::ordered_json components = nlohmann::ordered_json::array();
            for (auto& component : object["components"])
                if (!PopulationTypes.contains(component.value("type", ""))) components.push_back(component);
            object["components"] = components;
            after = kept.size() + 1;
        }
        kept.push_back(object);
    }
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(after), nlohmann::ordered_json::parse(generated.dump()));
    document["objects"] = kept;
    files["Scenes/Game.json"] = document.dump(2) + "\n";
}

// Templates the description no longer produces would still be picked up by the game.
void CheckStale(const fs::path& resources, const std::map<std::string, std::string>& files,
                std::vector<std::string>& faults) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(resources / "Maps", error)) {
        const std::string relative = "Maps/" + entry.path().filename().string();
        if (entry.is_directory())
            faults.push_back(relative + ": island templates are one file per index, never a folder");
        else if (!files.contains(relative))
            faults.push_back(relative + ": not produced by the generator");
    }
}

int Run(const Options& options) {
    Engine::Resources::SetRoot(options.Resources);
    std::map<std::string, std::string> files;
    std::vector<std::string> faults;
    // The templates load their materials and meshes, so these are written before anything is built.
    std::map<std::string, std::string> loaded = UnitBuilder::MaterialFiles();
    loaded.merge(ModelFiles(faults));
    if (!options.Check)
        for (const auto& [relative, text] : loaded) {
            const fs::path file = options.Resources / relative;
            fs::create_directories(file.parent_path());
            std::ofstream out(file, std::ios::binary);
            out << text;
        }
    files.merge(loaded);
    const bool built = faults.empty() && Produce(files, faults);
    if (built) ProducePopulation(options.Resources, files, faults);
    if (built) {
        if (options.Check) {
            for (const auto& [relative, text] : files)
                if (ReadText(options.Resources / relative) != text)
                    faults.push_back(relative + ": differs from the generator's output (run tarvik_islandgen)");
        } else {
            for (const auto& [relative, text] : files) {
                const fs::path file = options.Resources / relative;
                fs::create_directories(file.parent_path());
                std::ofstream out(file, std::ios::binary);
                out << text;
                if (!out) faults.push_back(relative + ": cannot be written");
            }
        }
        CheckStale(options.Resources, files, faults);
        CheckScene(options.Resources, IslandPlan::Islands().size(), faults);
    }
    for (const auto& fault : faults)
        std::fprintf(stderr, "tarvik_islandgen: %s\n", fault.c_str());
    if (!faults.empty()) return 1;
    std::printf("%s %zu files\n", options.Check ? "checked" : "wrote", files.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--check") {
            options.Check = true;
        } else if (argument == "--resources" && i + 1 < argc) {
            options.Resources = argv[++i];
        } else {
            std::fprintf(stderr, "usage: tarvik_islandgen [--check] [--resources DIR]\n");
            return 2;
        }
    }
    return Run(options);
}
