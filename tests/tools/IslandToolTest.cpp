/*
 * Runs the island tool inside the test process on small hand-built islands and checks its exit
 * code, its two output streams and the file it leaves. Waypoint and Island build a template as
 * JSON, Write puts it in a scratch Maps folder, and Run calls IslandTool::Run with that scratch
 * folder as the resource root. Two tests use shipped islands instead, one of them after planting
 * two faults in a copy. The resource root and the log echo belong to the whole process, so the
 * fixture resets them after each test.
 */
#include "IslandTool.h"

#include "platform/base/Log.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"

#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using json = nlohmann::json;

namespace {

// The id belongs to the waypoint's component, and connections refer to such ids. A target given
// twice is written twice, which lets a test plant a duplicate link.
json Waypoint(const std::string& name, int id, std::vector<float> position, std::vector<int> connections) {
    json links = json::array();
    for (int target : connections)
        links.push_back({{"ref", target}});
    return {{"name", name},
            {"transform", {{"position", position}}},
            {"components", {{{"type", "Waypoint"}, {"id", id}, {"fields", {{"connections", links}}}}}}};
}

// An island whose walking network holds the given waypoints (ids from 1) and the other four networks are empty.
json Island(const json& walking) {
    const char* types[] = {"Walking", "Street", "Boat", "Fish", "Airlines"};
    json networks = json::array();
    json slots = json::array();
    // The systems take ids 100 to 104, which stay clear of the waypoint ids counted from 1.
    for (int i = 0; i < 5; ++i) {
        networks.push_back(
            {{"name", types[i]},
             {"components",
              {{{"type", "WaypointSystem"}, {"id", 100 + i}, {"fields", {{"WaypointType", types[i]}}}}}}});
        slots.push_back({{"ref", 100 + i}});
    }
    // Network 0 is the walking one: its list refers to the waypoints by id, and the waypoint
    // objects themselves hang below it as children.
    json list = json::array();
    for (const json& waypoint : walking)
        list.push_back({{"ref", waypoint["components"][0]["id"]}});
    networks[0]["components"][0]["fields"]["waypoints"] = list;
    networks[0]["children"] = walking;
    return {{"name", "Map0"},
            {"components", {{{"type", "Tarvik.PathIE"}, {"fields", {{"WaypointSystems", slots}}}}}},
            {"children", {{{"name", "Paths"}, {"children", networks}}}}};
}

class IslandToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scratch.Path();
        std::filesystem::create_directories(root / "Maps");
    }
    void TearDown() override { Engine::Log::SetEcho(false); }

    void Write(const std::string& name, const json& document) {
        ASSERT_FALSE(Engine::JsonSerializer::WriteFile(root / "Maps" / (name + ".json"), document));
    }
    std::string Read(const std::string& name) {
        std::ifstream file(root / "Maps" / (name + ".json"));
        return {std::istreambuf_iterator<char>(file), {}};
    }
    int Run(std::vector<std::string> arguments) {
        // Both streams are emptied first, so after several runs in one test the assertions see the
        // last run only. The root option goes before the test's own arguments.
        out.str("");
        err.str("");
        arguments.insert(arguments.begin(), {"--resources", root.string()});
        return IslandTool::Run(arguments, out, err);
    }

    const Testing::TempFolder scratch{"island-tool"};
    std::filesystem::path root;
    // Sets the root to what it already is. Its use lies in the destructor, which puts that folder
    // back after runs given --resources, so the tests on shipped islands still find theirs.
    ScopedResourceRoot resourceRoot{Engine::Resources::Root()};
    std::ostringstream out;
    std::ostringstream err;
};

// A one-way link A -> B: the repair prints the link it completes and writes it, after which B routes back to A.
TEST_F(IslandToolTest, RepairPathsCompletesOneWayLinksAndRouteUsesThem) {
    Write("Map0", Island({Waypoint("A", 1, {0, 0, 0}, {2, 2}), Waypoint("B", 2, {30, 0, 0}, {})}));
    // Going from B back to A needs the missing link. A search that finds no route still ends with
    // Done; it is the check that treats the one-way link as a fault.
    EXPECT_EQ(Run({"route", "Maps/Map0", "Walking", "30,0,0", "0,0,0"}), IslandTool::Done);
    EXPECT_EQ(out.str(), "no route\n");
    EXPECT_EQ(Run({"check", "Maps/Map0"}), IslandTool::Faults);
    EXPECT_NE(err.str().find("One-way connection in the Walking network: A -> B"), std::string::npos);

    const std::string before = Read("Map0");
    EXPECT_EQ(Run({"--dry-run", "repair-paths", "Maps/Map0"}), IslandTool::Done);
    EXPECT_EQ(out.str(), "info: Fixing one-way connection: A -> B\n");
    EXPECT_EQ(Read("Map0"), before) << "a dry run writes nothing";

    EXPECT_EQ(Run({"repair-paths", "Maps/Map0"}), IslandTool::Done);
    EXPECT_EQ(out.str(), "info: Fixing one-way connection: A -> B\n");
    EXPECT_EQ(Run({"route", "Maps/Map0", "Walking", "30,0,0", "0,0,0"}), IslandTool::Done);
    EXPECT_EQ(out.str(), "B A\nlength 30\n");
    EXPECT_EQ(Run({"check", "Maps/Map0"}), IslandTool::Done) << err.str();
    // The indexes below lead from Paths to the Walking network and on to waypoint A.
    json repaired = json::parse(Read("Map0"));
    EXPECT_EQ(repaired["children"][0]["children"][0]["children"][0]["components"][0]["fields"]["connections"].size(),
              1u)
        << "B listed twice is kept once";
}

// Fewest hops is not shortest (via F: 28.28; via E1, E2: 20.15).
TEST_F(IslandToolTest, RouteFindsTheShortestNotTheFewestHops) {
    // A to F and F to C are 14.14 each. A to E1 is 7.07, E1 to E2 is 7 and E2 to C is 6.08. The
    // start point lies 0.7 away from A, and the expected length leaves that stretch out.
    Write("Map0", Island({Waypoint("A", 1, {0, 0, 0}, {3, 4}), Waypoint("C", 2, {20, 0, 0}, {3, 5}),
                          Waypoint("F", 3, {10, 0, 10}, {1, 2}), Waypoint("E1", 4, {7, 0, 1}, {1, 5}),
                          Waypoint("E2", 5, {14, 0, 1}, {4, 2})}));
    EXPECT_EQ(Run({"route", "Maps/Map0", "Walking", "0.5,0,0.5", "20,0,0"}), IslandTool::Done) << err.str();
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "A E1 E2 C");
    EXPECT_NEAR(std::stof(out.str().substr(out.str().find("length ") + 7)), 20.154f, 1e-3f);
}

TEST_F(IslandToolTest, SplineRoutePrintsPointsAndTheLog) {
    // The spline and its control points refer to each other by id, in both directions. CP0 has no
    // transform, and the route from the origin is expected to begin at it.
    json road = {
        {"name", "Road"},
        {"components",
         {{{"type", "Engine.Spline"}, {"id", 10}, {"fields", {{"Points", {{{"ref", 1}}, {{"ref", 2}}}}}}}}},
        {"children",
         {{{"name", "CP0"},
           {"components", {{{"type", "Engine.ControlPoint"}, {"id", 1}, {"fields", {{"Spline", {{"ref", 10}}}}}}}}},
          {{"name", "CP1"},
           {"transform", {{"position", {10, 0, 0}}}},
           {"components", {{{"type", "Engine.ControlPoint"}, {"id", 2}, {"fields", {{"Spline", {{"ref", 10}}}}}}}}}}}};
    json island = Island(json::array());
    island["children"].push_back(road);
    Write("Map0", island);
    EXPECT_EQ(Run({"spline-route", "Maps/Map0", "0,0,0", "10,0,0"}), IslandTool::Done) << err.str();
    EXPECT_EQ(out.str(), "CP0 of Road\nCP1 of Road\n");
    // Start and end at the same control point give that point once.
    EXPECT_EQ(Run({"spline-route", "Maps/Map0", "0,0,0", "0,0,0"}), IslandTool::Done);
    EXPECT_EQ(out.str(), "CP0 of Road\n");
}

// Every island the game ships has sound, two-way, strongly connected networks with far waypoints everywhere.
TEST(IslandToolShippedTest, EveryShippedIslandPassesTheCheck) {
    Engine::Log::SetEcho(false);
    int islands = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Resources::Root() / "Maps")) {
        if (entry.path().extension() != ".json") continue;
        std::ostringstream out, err;
        const std::string path = "Maps/" + entry.path().stem().string();
        EXPECT_EQ(IslandTool::Run({"check", path}, out, err), IslandTool::Done) << err.str();
        ++islands;
    }
    // An empty folder would otherwise pass with nothing checked.
    EXPECT_GT(islands, 0);
}

// The shipped island with a customer in an island-wide branch and an empty scenery slot: the game skips both,
// the check names each.
TEST_F(IslandToolTest, CheckNamesBuildingBoundIslandEntriesAndEmptySceneryPieces) {
    std::ifstream in(Engine::Resources::Root() / "Maps" / "Map0.json");
    json island = json::parse(in);
    for (json& child : island["children"]) {
        if (child["name"] == "IslandBranches")
            child["children"][0]["components"][0]["fields"]["VisualUpgradeTypes"].push_back("Customer");
        if (child["name"] == "CityVisuals") child["components"][0]["fields"]["Meshes"][3] = nullptr;
    }
    // The scratch root holds only Maps so far, so the shipped materials and meshes are copied
    // beside it. Without the recursive option, copy takes just the files directly inside each
    // folder.
    for (const char* folder : {"Materials", "Meshes"})
        std::filesystem::copy(Engine::Resources::Root() / folder, root / folder);
    Write("Map0", island);
    EXPECT_EQ(Run({"check", "Maps/Map0"}), IslandTool::Faults);
    EXPECT_NE(err.str().find("Map0/IslandBranches/Branch0: Tarvik.VisualUpgradeBranchIE.VisualUpgradeTypes[2]: an "
                             "island-wide branch has no building"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("Map0/CityVisuals: Tarvik.CityVisuals.Meshes[3]: is empty"), std::string::npos)
        << err.str();
}

TEST_F(IslandToolTest, BadInputAndRefusedTemplates) {
    // json::array is spelled out because braces around a single json value may be taken as that
    // value instead of an array of one.
    Write("Map0", Island(json::array({Waypoint("A", 1, {0, 0, 0}, {})})));
    json broken = Island(json::array({Waypoint("A", 1, {0, 0, 0}, {})}));
    // Removes the Airlines slot, leaving four systems. The template is readable but unsound, so
    // the cases below expect Faults for it and BadInput for arguments or paths that cannot be
    // used.
    broken["components"][0]["fields"]["WaypointSystems"].erase(4);
    Write("Broken", broken);
    struct Case {
        std::vector<std::string> Arguments;
        int Code;
    };
    for (const Case& c :
         {Case{{}, IslandTool::BadInput}, Case{{"fly"}, IslandTool::BadInput}, Case{{"check"}, IslandTool::BadInput},
          Case{{"--colour", "check", "Maps/Map0"}, IslandTool::BadInput},
          Case{{"check", "Maps/Nowhere"}, IslandTool::BadInput}, Case{{"check", "../Maps/Map0"}, IslandTool::BadInput},
          Case{{"route", "Maps/Map0", "Road", "0,0,0", "1,0,0"}, IslandTool::BadInput},
          Case{{"route", "Maps/Map0", "Walking", "0,0", "1,0,0"}, IslandTool::BadInput},
          Case{{"route", "Maps/Map0", "Walking", "0,0,nan", "1,0,0"}, IslandTool::BadInput},
          Case{{"check", "Maps/Broken"}, IslandTool::Faults},
          Case{{"repair-paths", "Maps/Broken"}, IslandTool::Faults}}) {
        std::string line;
        for (const std::string& argument : c.Arguments)
            line += argument + " ";
        EXPECT_EQ(Run(c.Arguments), c.Code) << line;
        EXPECT_FALSE(err.str().empty()) << line;
    }
}

} // namespace
