// The committed island templates against the rules the game relies on, and the refusal of templates that
// break them.
#include "core/IdBase.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/EtcPoints.h"
#include "islands/IslandTemplateCheck.h"
#include "islands/Map.h"
#include "islands/MapSO.h"
#include "platform/base/Log.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"
#include "population/CityVisuals.h"
#include "population/PathIE.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"
#include "support/IslandFixtures.h"
#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;
using Tarvik::VisualUpgradeType;

namespace {

// Height counts too, so this is the straight line in space and not the distance on the ground.
float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    // Directory iteration has no guaranteed order, hence the sort below: the caller compares each
    // path with its position in the list. The stem drops the extension, which gives resource paths
    // such as "Maps/Map0".
    for (const auto& entry : fs::directory_iterator(Engine::Resources::Root() / "Maps"))
        paths.push_back("Maps/" + entry.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Networks: waypoints are direct children, listed completely, linked both ways once, connected; every point
// has a far point to walk to.
void CheckNetwork(const WaypointSystem& network, const std::string& where) {
    SCOPED_TRACE(where);
    std::set<const Waypoint*> listed;
    for (const auto& waypoint : network.waypoints) {
        ASSERT_TRUE(waypoint) << "an empty entry in waypoints";
        EXPECT_EQ(waypoint->transform()->Parent(), network.transform());
        listed.insert(waypoint.Get());
    }
    // The set holds each listed waypoint once, and the loop above ties them to this network, so a
    // smaller set than the number of components found means that a waypoint was left out of the
    // list.
    EXPECT_EQ(listed.size(), network.gameObject()->GetComponentsInChildren<Waypoint>(true).size());
    // The walk at the end starts from the first listed waypoint and needs one to exist.
    ASSERT_FALSE(listed.empty());
    for (const Waypoint* waypoint : listed) {
        std::set<const Waypoint*> targets;
        for (const auto& link : waypoint->connections) {
            ASSERT_TRUE(link);
            EXPECT_TRUE(listed.contains(link.Get())) << "a link leaves the network";
            // insert reports false for a target already seen, which is how a doubled link shows
            // up.
            EXPECT_TRUE(targets.insert(link.Get()).second) << "a link twice";
            const auto& back = link->connections;
            EXPECT_TRUE(std::any_of(back.begin(), back.end(), [&](const auto& l) { return l.Get() == waypoint; }))
                << "a one-way link";
        }
        // The waypoint is compared with itself as well, but at distance 0 it can't satisfy the 20
        // units.
        bool far = false;
        for (const Waypoint* other : listed)
            far = far || Distance(other->Position(), waypoint->Position()) >= 20.0f;
        EXPECT_TRUE(far) << waypoint->Name();
    }
    // Walks the links from an arbitrary waypoint. A waypoint is pushed only when it is first
    // inserted into reached, so loops in the network end the walk instead of repeating it. Since
    // links have to run both ways, the choice of the start makes no difference.
    std::set<const Waypoint*> reached{*listed.begin()};
    std::vector<const Waypoint*> open{*listed.begin()};
    while (!open.empty()) {
        const Waypoint* at = open.back();
        open.pop_back();
        for (const auto& link : at->connections)
            if (link && reached.insert(link.Get()).second) open.push_back(link.Get());
    }
    EXPECT_EQ(reached.size(), listed.size()) << "the network is not connected";
}

// The caller passes the same ids set for every island of a resource root, which lets the check see
// clashes between templates as well as inside one. A failed ASSERT leaves only this function, so
// the caller goes on with the next template.
void CheckIsland(const Tarvik::Map& map, int index, std::set<std::string>& ids) {
    const Engine::GameObject& root = *map.gameObject();
    EXPECT_EQ(root.Name(), "Map" + std::to_string(index));
    for (const auto& fault : Tarvik::IslandTemplateCheck::Validate(root, root.Name()))
        ADD_FAILURE() << fault.ToString();
    for (const Tarvik::IdBase* identified : root.GetComponentsInChildren<Tarvik::IdBase>(true)) {
        EXPECT_TRUE(Tarvik::IslandTemplateCheck::IsWellFormedId(identified->Id)) << identified->Id;
        // Saved state is stored under keys built from the id, such as the id followed by
        // "Constructed", so two islands with a common id would read each other's progress.
        EXPECT_TRUE(ids.insert(identified->Id).second) << "id shared across templates: " << identified->Id;
    }

    auto data = Engine::Resources::Load<Tarvik::MapSO>("MapSos/Map" + std::to_string(index));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->BuildingAmount, static_cast<int>(map.Buildings.size()));
    EXPECT_NE(data->Icon, nullptr);

    // Island-wide branches make only units that need no building.
    for (const auto& branch : map.VisualUpgradeRootIE->Branches())
        for (VisualUpgradeType entry : branch->Entries())
            EXPECT_TRUE(entry != VisualUpgradeType::Customer && entry != VisualUpgradeType::TableWithChair);

    // The z of the camera clamp serves as half the side of the island square. The larger of |x|
    // and |z| tells whether a point lies outside it: with a half size of 40, a point at x 45 and z
    // 10 is outside, while one at 30 and 35 is inside.
    const float halfSize = map.CameraClamp->Position().z;
    const auto* paths = map.PathIE.Get();
    for (const auto& network : paths->WaypointSystems)
        CheckNetwork(*network, root.Name() + "/" + network->Name());
    // Returns whole positions, not just heights, because the boat and fish checks and the entrance
    // check below also need x and z.
    auto heights = [&](Tarvik::WaypointType type) {
        std::vector<Engine::Vector3> points;
        for (const auto& waypoint : (*paths)[type]->waypoints)
            points.push_back(waypoint->Position());
        return points;
    };
    for (auto p : heights(Tarvik::WaypointType::Walking))
        EXPECT_EQ(p.y, 0.0f);
    for (auto p : heights(Tarvik::WaypointType::Street))
        EXPECT_EQ(p.y, 0.0f);
    // The height bands don't overlap: boats lie between -1 and 0, fish below -1, walkers and
    // streets at exactly 0, and airlines above 10.
    for (auto p : heights(Tarvik::WaypointType::Boat))
        EXPECT_TRUE(p.y < 0.0f && p.y > -1.0f && std::max(std::fabs(p.x), std::fabs(p.z)) > halfSize);
    for (auto p : heights(Tarvik::WaypointType::Fish))
        EXPECT_TRUE(p.y < -1.0f && std::max(std::fabs(p.x), std::fabs(p.z)) > halfSize);
    for (auto p : heights(Tarvik::WaypointType::Airlines))
        EXPECT_GT(p.y, 10.0f);

    for (const auto& building : map.Buildings) {
        const Engine::Vector3 door = building->EtcPoints->EntrancePoint->Position();
        // The start values make both expectations fail when there is no walking point at all:
        // nearest stays at 1e9 and farthest at 0.
        float nearest = 1e9f, farthest = 0.0f;
        for (auto p : heights(Tarvik::WaypointType::Walking)) {
            nearest = std::min(nearest, Distance(p, door));
            farthest = std::max(farthest, Distance(p, door));
        }
        EXPECT_LE(nearest, 3.0f) << building->Name() << ": no footpath at the entrance";
        EXPECT_GE(farthest, 20.0f) << building->Name();
        // The lookup by name and the stored reference must lead to the same transform, so renaming
        // the child or pointing the field at another object fails here.
        EXPECT_EQ(building->gameObject()->transform()->Find("CanvasPoint"), building->EtcPoints->CanvasPoint.Get());
        EXPECT_EQ(building->gameObject()->transform()->Find("EntrancePoint"), building->EtcPoints->EntrancePoint.Get());
        EXPECT_FALSE(building->VisualUpgradePointIE->GetPointList().empty());
    }

    const auto* scenery = root.GetComponentInChildren<Tarvik::CityVisuals>(true);
    ASSERT_NE(scenery, nullptr);
    std::vector<const Engine::GameObject*> children;
    for (const Engine::Transform* child : scenery->transform()->Children())
        children.push_back(child->gameObject());
    std::vector<const Engine::GameObject*> meshes;
    for (const auto& mesh : scenery->Meshes)
        meshes.push_back(mesh.Get());
    // Comparing vectors makes the order count: the mesh list must name the direct children in
    // their hierarchy order, with none missing and none added.
    EXPECT_EQ(meshes, children) << "the editor tool would rebuild the same list";
    // Five pieces are expected for each building, so six buildings give "Upgrade = 30, Mesh = 30".
    // The text has to match to the letter.
    const std::string count = std::to_string(map.Buildings.size() * 5);
    EXPECT_EQ(scenery->Amounts, "Upgrade = " + count + ", Mesh = " + count);
}

} // namespace

TEST(IslandTemplatesTest, EveryCommittedTemplateMeetsTheIslandRules) {
    // The small islands the scripted runs play are held to the same rules, with a game scene that counts them.
    for (const fs::path& root : {Engine::Resources::Root(), IslandFixtures::SmallIslands()}) {
        SCOPED_TRACE(root.filename().string());
        ScopedResourceRoot scoped(root);
        // Both roots use the same resource paths, such as "Maps/Map0". Without emptying the cache,
        // a template loaded from the previous root could be handed out again.
        Engine::Resources::ClearCache();
        const std::vector<std::string> paths = TemplatePaths();
        ASSERT_FALSE(paths.empty());
        // Ids and building kinds are collected anew for each root, so the small islands may repeat
        // those of the full ones.
        std::set<std::string> ids;
        std::vector<std::string> usedTypes;
        for (size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(paths[i]);
            EXPECT_EQ(paths[i], "Maps/Map" + std::to_string(i)) << "one file per index, numbered from 0";
            Engine::TreeLoadResult loaded = Engine::Resources::TryLoadTemplate(paths[i]);
            ASSERT_TRUE(loaded.Ok()) << loaded.Error->ToString();
            auto* map = loaded.Roots.front()->GetComponent<Tarvik::Map>();
            ASSERT_NE(map, nullptr);
            CheckIsland(*map, static_cast<int>(i), ids);
            // Translates the enum value of each building into its serialized name, because the
            // category lists in the scene JSON hold names. The loop adds to one list for all
            // islands, and the comparison of set and list sizes after it exposes a kind used
            // twice.
            for (const auto& building : map->Buildings)
                for (const auto& entry : Engine::FieldTypeOf<Tarvik::BuildingType>().Names[0])
                    if (entry.Value == static_cast<std::int64_t>(building->BuildingType))
                        usedTypes.push_back(entry.Name);
        }
        EXPECT_EQ(std::set<std::string>(usedTypes.begin(), usedTypes.end()).size(), usedTypes.size())
            << "every site of every island has a building kind of its own";

        // The scene knows as many islands as there are templates, once it carries its managers.
        std::string error;
        // The scene is read as plain JSON and not loaded, so its managers never come to life and
        // only the stored fields are compared.
        auto scene = Engine::JsonSerializer::ReadFile(Engine::Resources::Root() / "Scenes/Game.json", error);
        ASSERT_TRUE(scene) << error;
        // A std::function is used so that the lambda can call itself by name for the children; it
        // must therefore be captured by reference.
        std::function<void(const json&)> visit = [&](const json& object) {
            for (const auto& component : object.value("components", json::array())) {
                const json fields = component.value("fields", json::object());
                if (component.value("type", "") == "Tarvik.LevelIndexManager") {
                    // A missing MapAmount reads as 0 and fails, since paths is known to hold at
                    // least one entry.
                    EXPECT_EQ(fields.value("MapAmount", 0), static_cast<int>(paths.size()));
                }
                if (component.value("type", "") == "Tarvik.DepotManager") {
                    EXPECT_EQ(fields.value("MapSos", json::array()).size(), paths.size());
                    // Every building kind the islands use sits in exactly one category.
                    for (const std::string& type : usedTypes) {
                        // Counts over all categories together: 0 means the kind was forgotten, and
                        // 2 means it is listed twice, whether in one category or in two.
                        int categories = 0;
                        for (const auto& category : fields.value("BuildingCategoryDict", json::array()))
                            for (const auto& listed : category.value("value", json::array()))
                                if (listed == type) ++categories;
                        EXPECT_EQ(categories, 1) << type;
                    }
                }
            }
            for (const auto& child : object.value("children", json::array()))
                visit(child);
        };
        for (const auto& object : (*scene)["objects"])
            visit(object);
        Engine::Resources::ClearCache();
    }
}

namespace {

// A copy of the resource folder's pieces a template needs, with Map0 edited.
class RefusedTemplateTest : public ::testing::Test {
protected:
    // Works on a copy so that the committed files stay untouched. Maps is created empty because
    // Verdict writes the only template there; the unedited Map0 is kept in memory as the starting
    // point of every case.
    void SetUp() override {
        const fs::path source = Engine::Resources::Root();
        for (const char* folder : {"Meshes", "Materials", "Sprites", "MapSos"}) {
            fs::create_directories(root / folder);
            fs::copy(source / folder, root / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        fs::create_directories(root / "Maps");
        std::string error;
        original = *Engine::JsonSerializer::ReadFile(source / "Maps/Map0.json", error);
    }
    void TearDown() override {
        Engine::Resources::ClearCache();
        fs::remove_all(root);
    }

    // Everything the game would say about the edited template: its refusal at load, else the full check.
    std::string Verdict(const json& edited) {
        // WriteFile returns something that tests true on failure, hence EXPECT_FALSE.
        EXPECT_FALSE(Engine::JsonSerializer::WriteFile(root / "Maps/Map0.json", edited));
        ScopedResourceRoot resources(root);
        // Every call writes to the same path, so a cached Map0 from the previous case would hide
        // the new edit.
        Engine::Resources::ClearCache();
        Engine::TreeLoadResult loaded = Engine::Resources::TryLoadTemplate("Maps/Map0");
        // A template refused at load yields just that one message, because there is no tree to
        // validate. Otherwise all faults are joined, one per line, and an empty string means that
        // nothing was found.
        if (!loaded.Ok()) return loaded.Error->ToString();
        std::string all;
        for (const auto& fault : Tarvik::IslandTemplateCheck::Validate(*loaded.Roots.front(), "Maps/Map0.json"))
            all += fault.ToString() + "\n";
        return all;
    }

    // Must stay declared before root: members are initialised in declaration order, and root takes
    // its path from this folder.
    const Testing::TempFolder scratch{"tarvik-refused-templates"};
    const fs::path root = scratch.Path();
    json original;
};

// Follows a slash-separated path down the children and returns a reference, so callers edit the
// document in place. The first segment stands for the root and is skipped without a comparison:
// "Map0/Sites/Site3" looks for Sites and then Site3, and "Map0" alone returns the root. An unknown
// name throws, which makes a case fail loudly when the template's layout changes.
json& Object(json& root, std::string_view path) {
    json* at = &root;
    size_t start = path.find('/') == std::string_view::npos ? path.size() : path.find('/') + 1;
    while (start < path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, end - start));
        json* next = nullptr;
        for (auto& child : (*at)["children"])
            if (child["name"] == name) next = &child;
        if (!next) throw std::runtime_error("no object " + name);
        at = next;
        start = end + 1;
    }
    return *at;
}

// Gives the fields of the first component with this type on the object. Cases that remove a whole
// component go through Object instead, since its array of components is what they have to change.
json& Fields(json& root, std::string_view path, std::string_view type) {
    for (auto& component : Object(root, path)["components"])
        if (component["type"] == type) return component["fields"];
    throw std::runtime_error("no component " + std::string(type));
}

} // namespace

TEST_F(RefusedTemplateTest, ABrokenTemplateNamesTheFileTheObjectAndTheField) {
    // Expected is searched for within the verdict, so an entry may give only the part of the
    // message that matters, and further faults caused by the same edit don't disturb it.
    const struct {
        const char* What;
        std::function<void(json&)> Edit;
        const char* Expected;
    } cases[] = {
        {"no sites", [](json& t) { Fields(t, "Map0", "Tarvik.Map")["Buildings"] = json::array(); },
         "Maps/Map0.json: Map0: Tarvik.Map.Buildings: is empty"},
        {"an empty site entry", [](json& t) { Fields(t, "Map0", "Tarvik.Map")["Buildings"][1] = nullptr; },
         "Maps/Map0.json: Map0: Tarvik.Map.Buildings[1]: is not set"},
        {"a site listed twice",
         [](json& t) {
             auto& list = Fields(t, "Map0", "Tarvik.Map")["Buildings"];
             // The first mention stays valid; the fault is reported at the repeated one, index 2.
             list[2] = list[0];
         },
         "Tarvik.Map.Buildings[2]: lists a site a second time"},
        {"no camera clamp", [](json& t) { Fields(t, "Map0", "Tarvik.Map")["CameraClamp"] = nullptr; },
         "Map0: Tarvik.Map.CameraClamp: is not set"},
        {"inverted camera square",
         [](json& t) {
             // Equal values are enough for a refusal, since 40 is not below 40.
             Object(t, "Map0/CameraClamp")["transform"]["position"] = {40, 0, 40};
         },
         "Map0: Tarvik.Map.CameraClamp: needs world x below world z"},
        {"camera bound below zero",
         [](json& t) {
             Object(t, "Map0/CameraClamp")["transform"]["position"] = {-40, 0, -40};
         },
         "Map0: Tarvik.Map.CameraClamp: needs"},
        {"no path networks", [](json& t) { Fields(t, "Map0", "Tarvik.Map")["PathIE"] = nullptr; },
         "Map0: Tarvik.Map.PathIE: is not set"},
        {"no island branches", [](json& t) { Fields(t, "Map0", "Tarvik.Map")["VisualUpgradeRootIE"] = nullptr; },
         "Map0: Tarvik.Map.VisualUpgradeRootIE: is not set"},
        {"networks out of order",
         [](json& t) {
             auto& list = Fields(t, "Map0/Paths", "Tarvik.PathIE")["WaypointSystems"];
             // Both networks stay present and set, so only their position in the list can be the
             // reason for the refusal.
             std::swap(list[0], list[1]);
         },
         "Map0/Paths: Tarvik.PathIE.WaypointSystems"},
        {"no island root",
         [](json& t) {
             auto& components = t["components"];
             // Relies on Tarvik.Map being the first component of the root in the committed file.
             components.erase(components.begin());
         },
         "Maps/Map0.json: Map0: the root carries no Tarvik.Map"},
        {"an inactive site", [](json& t) { Object(t, "Map0/Sites/Site3")["active"] = false; },
         "Map0: Tarvik.Map.Buildings[3]: is inactive"},
        {"two sites with one id",
         [](json& t) {
             Fields(t, "Map0/Sites/Site1", "Tarvik.Building")["Id"] =
                 Fields(t, "Map0/Sites/Site0", "Tarvik.Building")["Id"];
         },
         "Map0/Sites/Site1: Tarvik.Building.Id: is used twice"},
        {"an empty track id", [](json& t) { Fields(t, "Map0/Sites/Site1", "Tarvik.BuildingUpgradeSaver")["Id"] = ""; },
         "Map0/Sites/Site1: Tarvik.BuildingUpgradeSaver.Id: is not a lowercase 36-character GUID"},
        {"an upper-case id",
         [](json& t) {
             auto& id = Fields(t, "Map0/Sites/Site1", "Tarvik.Building")["Id"];
             std::string text = id;
             // Changing the case keeps the length and the dashes, which leaves the lowercase rule
             // as the only one broken.
             for (char& c : text)
                 c = static_cast<char>(std::toupper(c));
             id = text;
         },
         "Tarvik.Building.Id: is not a lowercase"},
        {"a site with one track",
         [](json& t) { Fields(t, "Map0/Sites/Site2", "Tarvik.Building")["BuildingUpgrades"].erase(1); },
         "Maps/Map0.json: Map0/Sites/Site2: Tarvik.Building.BuildingUpgrades: no track of every upgrade type"},
        {"two tracks of one type",
         [](json& t) {
             // The list still has two entries, and the first already has this key, so the count
             // alone would not reveal the fault.
             Fields(t, "Map0/Sites/Site2", "Tarvik.Building")["BuildingUpgrades"][1]["Key"] = "Productivity";
         },
         "Map0/Sites/Site2: Tarvik.Building.BuildingUpgrades: two tracks of one upgrade type"},
        {"a trigger without collider",
         [](json& t) {
             auto& components = Object(t, "Map0/Sites/Site2/Trigger")["components"];
             // Index 1 is the place of the box collider in the committed file; another component
             // order would remove something else.
             components.erase(1);
         },
         "Map0/Sites/Site2/Trigger: Tarvik.BuildingTrigger: has no box collider"},
        {"a tap target away from its building",
         [](json& t) {
             auto& trigger = Object(t, "Map0/Sites/Site2/Trigger");
             // Adds a copy beside the sites and leaves the original in Site2, so that site raises
             // no fault of its own. The copy is renamed to give it a path, and its component ids
             // are dropped because they would repeat those of the original.
             Object(t, "Map0/Sites")["children"].push_back(trigger);
             Object(t, "Map0/Sites")["children"].back()["name"] = "StrayTrigger";
             for (auto& component : Object(t, "Map0/Sites/StrayTrigger")["components"])
                 component.erase("id");
         },
         "Map0: Tarvik.Map: Map0/Sites/StrayTrigger: Tarvik.BuildingTrigger: has no building on its parent object"},
        {"no canvas point", [](json& t) { Fields(t, "Map0/Sites/Site4", "Tarvik.EtcPoints")["CanvasPoint"] = nullptr; },
         "Map0/Sites/Site4: Tarvik.EtcPoints.CanvasPoint: is not set"},
    };
    // The baseline takes the same route of writing, loading and checking, so it also shows that
    // the copied folders are enough and that the refusals below come from the edits.
    EXPECT_EQ(Verdict(original), "") << "the committed template passes";
    for (const auto& c : cases) {
        // A new copy for each case keeps the edits from piling up.
        json edited = original;
        c.Edit(edited);
        const std::string verdict = Verdict(edited);
        EXPECT_NE(verdict.find(c.Expected), std::string::npos) << c.What << ":\n  " << verdict;
    }
}
