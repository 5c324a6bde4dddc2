/*
 * Loads a small island written as JSON text through the serializer, checks that references and
 * values arrive in the live components, then saves the same object and checks the stored field
 * names and values. The load half and the save half share one result, so the save starts from what
 * was just loaded.
 */
#include "population/PathIE.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/serializer/JsonSerializer.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <gtest/gtest.h>

using json = nlohmann::json;

namespace {

// An island root with one walking network of two linked waypoints, written the way templates store it.
const char* const NetworkTemplate = R"({
  "name": "Island",
  "components": [{"type": "Tarvik.PathIE", "fields": {"WaypointSystems": [null, {"ref": 1}, null, null, null]}}],
  "children": [{
    "name": "Walking",
    "components": [{"type": "WaypointSystem", "id": 1,
                    "fields": {"WaypointType": "Street", "handleSize": 2.0, "waypoints": [{"ref": 2}, {"ref": 3}]}}],
    "children": [
      {"name": "A", "transform": {"position": [1, 0, 0]},
       "components": [{"type": "Waypoint", "id": 2, "fields": {"connections": [{"ref": 3}, null]}}]},
      {"name": "B", "components": [{"type": "Waypoint", "id": 3, "fields": {"connections": [{"ref": 2}]}}]}
    ]
  }]
})";

// The two-way trip guards the stored format: a field renamed in code would change the saved keys
// and leave existing templates unread. The network sits in slot 1, so it is looked up as Street
// although its object is called Walking.
TEST(PathIETest, StoredFieldsLoadAndSaveUnderTheirNames) {
    Engine::Log::SetEcho(false);
    Engine::Scene scene("Tool");
    Engine::TreeLoadResult result = Engine::JsonSerializer::LoadText(NetworkTemplate, scene, "Island.json");
    ASSERT_TRUE(result.Ok()) << result.Error->ToString();
    auto* paths = result.Roots[0]->GetComponent<Tarvik::PathIE>();
    ASSERT_TRUE(paths);
    WaypointSystem* network = (*paths)[Tarvik::WaypointType::Street];
    ASSERT_TRUE(network);
    EXPECT_EQ((*paths)[Tarvik::WaypointType::Walking], nullptr) << "a missing slot reads as no network";
    EXPECT_EQ(network->WaypointType, Tarvik::WaypointType::Street);
    EXPECT_FLOAT_EQ(network->handleSize, 2.0f);
    ASSERT_EQ(network->waypoints.size(), 2u);
    Waypoint* a = network->waypoints[0].Get();
    ASSERT_EQ(a->connections.size(), 2u);
    EXPECT_EQ(a->connections[0].Get(), network->waypoints[1].Get());
    // The stored null stays in the list as an empty entry, so later indexes do not shift.
    EXPECT_TRUE(a->connections[1].IsEmpty());
    EXPECT_EQ(a->Position(), Engine::Vector3(1, 0, 0));

    json saved = Engine::JsonSerializer::SaveObject(*result.Roots[0]);
    json fields = saved["children"][0]["components"][0]["fields"];
    // JSON objects iterate in key order, capitals before small letters, so the expected list is
    // sorted and not in declaration order. It also holds fields the template left out, such as
    // Colors and ShowWire, which are saved with their defaults.
    std::vector<std::string> names;
    for (const auto& [key, value] : fields.items())
        names.push_back(key);
    EXPECT_EQ(names, (std::vector<std::string>{"BigHandleSize", "Colors", "ShowWire", "WaypointType", "editMode",
                                               "handleSize", "waypoints"}));
    EXPECT_EQ(fields["Colors"], json::parse(R"([[0,1,1,0.25],[1,0,1,0.25]])"));
    EXPECT_EQ(fields["ShowWire"], true);
    EXPECT_EQ(fields["editMode"], true);
    EXPECT_EQ(fields["BigHandleSize"], false);
    EXPECT_EQ(fields["WaypointType"], "Street");
}

} // namespace
