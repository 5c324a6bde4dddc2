/*
 * Builds a sound island as JSON, breaks it in one way per case, and checks whether it is refused,
 * passed with a warning, or passed without one. A fault can surface at two points: while the
 * serializer loads the object, or afterwards when the check runs on the loaded tree. Both routes
 * must name the same object path and field, so each case states them once and the loop picks the
 * matching set of expectations.
 */
#include "population/PathNetworkCheck.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/serializer/JsonSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using json = nlohmann::json;

namespace {

// A target of 0 becomes a null connection, so 0 cannot serve as a waypoint id.
json Waypoint(const std::string& name, int id, std::vector<float> position, std::vector<int> connections) {
    json links = json::array();
    for (int target : connections)
        links.push_back(target == 0 ? json() : json{{"ref", target}});
    // The extra braces around the component make a list holding one object; with one pair fewer
    // the object itself would be the value.
    return {{"name", name},
            {"transform", {{"position", position}}},
            {"components", {{{"type", "Waypoint"}, {"id", id}, {"fields", {{"connections", links}}}}}}};
}

// An island whose walking network is A(0,0,0) and B(30,0,0), linked both ways; the other four networks are empty.
json Island() {
    // The order is the slot order. A network's type must equal its index, so reordering these
    // names would break the sound island too.
    const char* types[] = {"Walking", "Street", "Boat", "Fish", "Airlines"};
    json networks = json::array();
    json slots = json::array();
    // Networks take ids 100 to 104, which leaves the small numbers free for waypoints.
    for (int i = 0; i < 5; ++i) {
        json network = {
            {"name", types[i]},
            {"components", {{{"type", "WaypointSystem"}, {"id", 100 + i}, {"fields", {{"WaypointType", types[i]}}}}}}};
        slots.push_back({{"ref", 100 + i}});
        networks.push_back(network);
    }
    networks[0]["components"][0]["fields"]["waypoints"] = {{{"ref", 1}}, {{"ref", 2}}};
    networks[0]["children"] = {Waypoint("A", 1, {0, 0, 0}, {2}), Waypoint("B", 2, {30, 0, 0}, {1})};
    return {{"name", "Map0"},
            {"components", {{{"type", "Tarvik.PathIE"}, {"fields", {{"WaypointSystems", slots}}}}}},
            {"children", {{{"name", "Paths"}, {"children", networks}}}}};
}

// The transform below root with this name (loaded objects are inert, so the scene's find does not see them).
Engine::Transform* Named(Engine::Transform& root, const std::string& name) {
    // Depth first, the root included, so the first match in child order wins.
    if (root.gameObject()->Name() == name) return &root;
    for (Engine::Transform* child : root.Children())
        if (Engine::Transform* found = Named(*child, name)) return found;
    return nullptr;
}

// Returns a reference into the island, so a case edits the template itself. Street is the next
// sibling, at index 1.
json& Walking(json& island) {
    return island["children"][0]["children"][0];
}

// Cases with a path must be refused there; cases without one must pass, with the named warning or
// with none.
TEST(PathNetworkCheckTest, RefusesBrokenNetworksNamingWhereAndWarnsOfWhatTheGameCopesWith) {
    Engine::Log::SetEcho(false);
    struct Case {
        const char* Name;
        std::function<void(json&)> Break;
        const char* Path;    // of the refused object; empty when the template passes
        const char* Field;   // the refused field
        const char* Warning; // a warning that must be among the warnings; empty for none at all
    };
    // Each case changes one thing in a fresh copy. The infinite position is the exception: its
    // edit merely renames B, and the loop gives the renamed object its position after loading.
    const std::vector<Case> cases{
        {"sound", [](json&) {}, "", "", ""},
        {"no PathIE", [](json& i) { i["components"] = json::array(); }, "Map0", "", ""},
        {"four networks", [](json& i) { i["components"][0]["fields"]["WaypointSystems"].erase(4); }, "Map0",
         "WaypointSystems", ""},
        {"type not its index",
         [](json& i) { i["children"][0]["children"][1]["components"][0]["fields"]["WaypointType"] = "Boat"; },
         "Map0/Paths/Street", "WaypointType", ""},
        {"empty waypoint entry", [](json& i) { Walking(i)["components"][0]["fields"]["waypoints"].push_back(nullptr); },
         "Map0/Paths/Walking", "waypoints[2]", ""},
        {"not a direct child",
         [](json& i) {
             // Deep hangs under B, so it is a grandchild of the network. It is listed third, which
             // makes the refused entry waypoints[2].
             Walking(i)["children"][1]["children"] = {Waypoint("Deep", 3, {60, 0, 0}, {})};
             Walking(i)["components"][0]["fields"]["waypoints"].push_back({{"ref", 3}});
         },
         "Map0/Paths/Walking", "waypoints[2]", ""},
        {"connection out of the network",
         [](json& i) {
             // S belongs to the Street network alone. A already links to B, so the added link is
             // connections[1].
             json& street = i["children"][0]["children"][1];
             street["children"] = {Waypoint("S", 9, {5, 0, 5}, {})};
             street["components"][0]["fields"]["waypoints"] = {{{"ref", 9}}};
             Walking(i)["children"][0]["components"][0]["fields"]["connections"].push_back({{"ref", 9}});
         },
         "Map0/Paths/Walking/A", "connections[1]", ""},
        {"infinite position", [](json& i) { Walking(i)["children"][1]["name"] = "Infinite"; },
         "Map0/Paths/Walking/Infinite", "position", ""},
        {"one-way link",
         [](json& i) { Walking(i)["children"][1]["components"][0]["fields"]["connections"] = json::array(); }, "", "",
         "One-way connection in the Walking network: A -> B"},
        {"no far waypoint",
         [](json& i) {
             // A and B are now 10 apart, so neither has a waypoint at the required distance of 20.
             Walking(i)["children"][1]["transform"]["position"] = {10, 0, 0};
         },
         "", "", "No waypoint of the Walking network lies 20 or more from A"},
    };
    for (const Case& c : cases) {
        json island = Island();
        c.Break(island);
        Engine::Scene scene("Tool");
        Engine::TreeLoadResult loaded = Engine::JsonSerializer::LoadObjects(island, scene, "Maps/Map0.json");
        if (!loaded.Ok()) {
            // The networks refuse the file as it loads: the fault's own path and field are in the message.
            ASSERT_STRNE(c.Path, "") << c.Name << ": " << loaded.Error->ToString();
            EXPECT_EQ(loaded.Error->File, "Maps/Map0.json");
            // The loader reports the field it was reading, whatever the inner fault was; the inner
            // path and field are then looked for in the message text.
            EXPECT_EQ(loaded.Error->Field, "WaypointSystems") << c.Name;
            EXPECT_NE(loaded.Error->Message.find(std::string(c.Path) + ": "), std::string::npos)
                << c.Name << ": " << loaded.Error->ToString();
            EXPECT_NE(loaded.Error->Message.find(std::string(".") + c.Field + ": "), std::string::npos)
                << c.Name << ": " << loaded.Error->ToString();
            // A refused file leaves no tree to check.
            continue;
        }
        // Files cannot hold an infinite number, but a tool or a transform chain can make one.
        if (Engine::Transform* infinite = Named(*loaded.Roots[0]->transform(), "Infinite"))
            infinite->SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
        Tarvik::PathCheckResult result = Tarvik::PathNetworkCheck::Check(*loaded.Roots[0], "Maps/Map0.json");
        if (*c.Path) {
            ASSERT_FALSE(result.Ok()) << c.Name;
            EXPECT_EQ(result.Error->File, "Maps/Map0.json");
            EXPECT_EQ(result.Error->ObjectPath, c.Path) << c.Name;
            EXPECT_EQ(result.Error->Field, c.Field) << c.Name;
        } else {
            // The streamed text is evaluated only when the expectation fails, so the error is read
            // just when there is one. The same holds for the first warning below.
            EXPECT_TRUE(result.Ok()) << c.Name << ": " << result.Error->ToString();
            if (*c.Warning)
                EXPECT_NE(std::find(result.Warnings.begin(), result.Warnings.end(), c.Warning), result.Warnings.end())
                    << c.Name;
            else
                EXPECT_TRUE(result.Warnings.empty()) << c.Name << ": " << result.Warnings.front();
        }
    }
}

} // namespace
