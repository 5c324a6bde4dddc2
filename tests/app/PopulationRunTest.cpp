// Black-box runs of the population: a save seeded at high levels, a headless run of the game scene with a seed,
// and the scene dump and save file it leaves. The census they expect is that of the small islands' first island,
// so they run on that resource folder.
#include "support/IslandFixtures.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each test gets its own temporary folder and one save in it, a.db, which Seed, Run and Get all
// share. A test seeds first, then runs the program, then reads the save and the dump. Nothing
// resets a.db between two runs of one test, so a second run continues from what the first one
// left.
class PopulationRunTest : public ::testing::Test {
protected:
    // The ids to seed come from the same Map0.json that Run hands to the program through
    // --resources, so the keys written to the save are the ones that island uses.
    void SetUp() override {
        std::ifstream in(IslandFixtures::SmallIslands() / "Maps" / "Map0.json");
        island = json::parse(in);
    }
    std::string At(const std::string& name) const { return folder.At(name); }

    // Adds the save and resource folder to the given arguments and returns the exit status. Stderr
    // is replaced on each call, so a failure message streams the log of the latest run only.
    int Run(const std::string& arguments) {
        const int status = ProgramRun::Run(ProgramRun::Words("--save " + At("a.db") + " --resources " +
                                                             IslandFixtures::SmallIslands().string() + " " + arguments),
                                           At("stderr.txt"));
        Stderr = ProgramRun::ReadText(At("stderr.txt"));
        return status;
    }

    // The type is the save's value tag: these tests write 1 for numbers such as levels and money,
    // and 2 for the Constructed flags.
    void Seed(const std::string& key, int type, long long value) { save.Seed(key, type, value); }
    // A key without a value reads as -999, which no test here expects, so a missing entry fails
    // the comparison instead of throwing.
    long long Get(const std::string& key) { return save.Value(key).value_or(-999); }

    // Every site of the shipped first island standing with both tracks at level; the scenery count as given.
    void SeedIsland(int level, int sceneryCount, bool standing = true) {
        // Depth-first walk of the whole island with an explicit stack. The stack holds pointers
        // into island, so the document must not change during the walk.
        std::vector<const json*> stack{&island};
        while (!stack.empty()) {
            const json& object = *stack.back();
            stack.pop_back();
            for (const auto& component : object.value("components", json::array())) {
                const std::string type = component.value("type", "");
                const json fields = component.value("fields", json::object());
                if (type == "Tarvik.Building") {
                    Seed(fields["Id"].get<std::string>() + "Constructed", 2, standing);
                    // With both tracks at the same level the average is that level, and the index
                    // is that of the last branch it has reached: below 5 none, saved as -2, the
                    // value a fresh run also saves; 5 gives 0, 15 gives 1, and 50 gives 45 / 10 =
                    // 4. Seeding it in step with the levels keeps the save consistent.
                    Seed(fields["Id"].get<std::string>() + "_prevIndex", 1, level < 5 ? -2 : (level - 5) / 10);
                } else if (type == "Tarvik.BuildingUpgradeSaver") {
                    Seed(fields["Id"].get<std::string>(), 1, level);
                } else if (type == "Tarvik.CityVisuals") {
                    // Kept for the tests, which build the Counter key from it after the run; it is
                    // only set once SeedIsland has been called.
                    sceneryId = fields["Id"].get<std::string>();
                    Seed("Counter" + sceneryId, 1, sceneryCount);
                }
            }
            // Pointers into the document itself: value() would hand out a copy that dies at once.
            if (auto children = object.find("children"); children != object.end())
                for (const auto& child : *children)
                    stack.push_back(&child);
        }
    }

    // One dumped object with its components keyed by type name. Two components of the same type on
    // one object would leave only the later one in the map.
    struct Entry {
        json Object;
        std::map<std::string, json> Components;
    };
    // The live, active objects of a dump by path (templates and parked copies left out).
    std::vector<Entry> Active(const std::string& file) {
        std::ifstream in(file);
        const json dump = json::parse(in);
        std::vector<Entry> entries;
        for (const auto& object : dump.at("objects")) {
            if (object.value("isTemplate", false) || !object.at("activeInHierarchy").get<bool>()) continue;
            // Copies the object, because the parsed dump is local and is gone when the entries are
            // returned.
            Entry entry{object, {}};
            for (const auto& component : object.at("components"))
                entry.Components[component.at("type").get<std::string>()] = component;
            entries.push_back(std::move(entry));
        }
        return entries;
    }
    // Counts objects by the kind of component they carry. A kind that is not present gets no key
    // at all, so at() throws for it; callers that allow zero must check contains first.
    static std::map<std::string, int> Census(const std::vector<Entry>& entries) {
        std::map<std::string, int> counts;
        for (const auto& entry : entries)
            for (const char* kind : {"Customer", "Traveller", "Sitting", "TableWithChair", "Car", "Pickup", "Truck",
                                     "Boat", "Fish", "Plane", "Helicopter", "Balloon"})
                if (entry.Components.contains(std::string("Tarvik.") + kind)) ++counts[kind];
        return counts;
    }
    // The result points into entries, so the vector must outlive it and stay unchanged. Returns
    // nullptr when no active object has the path.
    static const Entry* ByPath(const std::vector<Entry>& entries, const std::string& path) {
        for (const auto& entry : entries)
            if (entry.Object.at("path") == path) return &entry;
        return nullptr;
    }
    static float Coord(const json& vector, int i) { return vector.at(i).get<float>(); }

    json island;
    std::string sceneryId;
    ProgramRun::TempFolder folder{"tarvik-population"};
    // Must be declared after folder, whose path initialises it: members are constructed in
    // declaration order.
    ProgramRun::SaveFile save{folder.Path() / "a.db"};
    std::string Stderr;
};

// Level 50 plays branches 0 to 4 on all sites. The first run checks the counts and how each unit
// is placed or moving; the second starts from the save the first one left, with another seed.
TEST_F(PopulationRunTest, HighLevelsPlaceMovingUnitsOfEveryKindAndARestartShowsTheSame) {
    SeedIsland(50, 25);
    ASSERT_EQ(Run("--headless --seconds 12 --seed 11 --dump-scene " + At("d.json")), 0) << Stderr;
    const auto entries = Active(At("d.json"));
    const auto census = Census(entries);
    // Map0: five sites, 15 customers each; tables on every point the first branches reach (2+4+4+2+2); the
    // island branches of Index 0-4 hold 2 travellers, 1 car, 1 pickup, 1 truck, 2 boats, 1 fish and one each of
    // the aircraft.
    const std::map<std::string, int> expected = {
        {"Customer", 75}, {"TableWithChair", 14}, {"Traveller", 2}, {"Car", 1},
        {"Pickup", 1},    {"Truck", 1},           {"Boat", 2},      {"Fish", 1},
        {"Plane", 1},     {"Helicopter", 1},      {"Balloon", 1}};
    for (const auto& [kind, count] : expected)
        EXPECT_EQ(census.contains(kind) ? census.at(kind) : 0, count) << kind;
    // How many sit at a table is random, so only the limits are checked: 14 tables with one to
    // four each give 14 to 56.
    EXPECT_GE(census.at("Sitting"), 14);
    EXPECT_LE(census.at("Sitting"), 56);

    int moved = 0;
    for (const auto& entry : entries) {
        const std::string path = entry.Object.at("path");
        // Counts the units that have travelled more than 0.5 along their spline. Customers are
        // left out, so the total below covers the other units only.
        if (auto controller = entry.Components.find("Engine.SplineController");
            controller != entry.Components.end() && !entry.Components.contains("Tarvik.Customer"))
            moved += controller->second.at("state").at("Distance").get<float>() > 0.5f;
        if (entry.Components.contains("Tarvik.Boat")) {
            const Entry* subMain = ByPath(entries, path + "/SubMain");
            ASSERT_NE(subMain, nullptr);
            const float x = Coord(subMain->Object.at("localPosition"), 0);
            // A boat is shifted sideways by one of four whole numbers, which floats hold exactly,
            // so plain equality is enough.
            EXPECT_TRUE(x == -2 || x == -1 || x == 0 || x == 1) << x;
        }
        if (entry.Components.contains("Tarvik.Fish")) {
            const Entry* subMain = ByPath(entries, path + "/SubMain");
            ASSERT_NE(subMain, nullptr);
            const json& local = subMain->Object.at("localPosition");
            EXPECT_LE(std::abs(Coord(local, 0)), 3.0f);
            EXPECT_GE(Coord(local, 1), -5.0f);
            EXPECT_LE(Coord(local, 1), -1.0f);
            const float animator = subMain->Components.at("Engine.Animator").at("state").at("Speed").get<float>();
            const float controller =
                entry.Components.at("Engine.SplineController").at("state").at("Speed").get<float>();
            // The fish's travel speed is tied to its animation speed, twice as large, whatever
            // speed the run gave it.
            EXPECT_NEAR(controller, 2 * animator, 1e-5f);
        }
        for (const char* kind : {"Tarvik.Customer", "Tarvik.Traveller", "Tarvik.Sitting"})
            if (entry.Components.contains(kind)) {
                const Entry* subMain = ByPath(entries, path + "/SubMain");
                ASSERT_NE(subMain, nullptr);
                // Stays -1 when the animator has no Index entry, so the expectation below fails
                // rather than passing by default.
                int index = -1;
                for (const auto& pair : subMain->Components.at("Engine.Animator").at("state").at("Integers"))
                    if (pair.at("key") == "Index") index = pair.at("value").get<int>();
                EXPECT_EQ(index, std::string(kind) == "Tarvik.Sitting" ? 2 : 1) << path;
            }
        if (entry.Components.contains("Tarvik.Plane") || entry.Components.contains("Tarvik.Balloon")) {
            const json& at = entry.Object.at("position");
            EXPECT_FLOAT_EQ(Coord(at, 1), 100.0f);
            // Distance from the vertical axis through the origin, height ignored: x = 72 and z =
            // 96, for example, give exactly 120.
            EXPECT_NEAR(std::hypot(Coord(at, 0), Coord(at, 2)), 120.0f, 1e-3f);
        }
    }
    // Travellers, vehicles, boats and the fish all travel their networks.
    EXPECT_EQ(moved, 2 + 1 + 1 + 1 + 2 + 1);

    // Scenery: all 25 pieces shown, and the count kept.
    int pieces = 0;
    for (const auto& entry : entries)
        pieces += entry.Object.at("path").get<std::string>().starts_with("Map0/CityVisuals/Piece");
    EXPECT_EQ(pieces, 25);
    EXPECT_EQ(Get("Counter" + sceneryId), 25);

    // Units are not saved: a second run rebuilds the same kinds and counts from the levels.
    ASSERT_EQ(Run("--headless --seconds 3 --seed 12 --dump-scene " + At("e.json")), 0) << Stderr;
    auto again = Census(Active(At("e.json")));
    auto first = census;
    // The number sitting varies with the seed, and this run uses 12 instead of 11, so it is left
    // out of the comparison.
    first.erase("Sitting");
    again.erase("Sitting");
    EXPECT_EQ(again, first);
}

TEST_F(PopulationRunTest, ASeededRunRepeatsThePopulationLooksIncluded) {
    SeedIsland(50, 0);
    // A run writes to its save, so the seeded state is set aside and copied back before each run;
    // otherwise the second run would start from the first one's result.
    fs::copy_file(At("a.db"), At("seeded.db"));
    auto dumpOf = [&](const std::string& name) {
        fs::copy_file(At("seeded.db"), At("a.db"), fs::copy_options::overwrite_existing);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns a string.
        EXPECT_EQ(Run("--headless --seconds 4 --seed 21 --dump-scene " + At(name)), 0) << Stderr;
        std::ifstream in(At(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string first = dumpOf("first.json");
    // Makes sure the dump records character materials, so that the equality below really covers
    // the looks.
    EXPECT_NE(first.find("Materials/Character"), std::string::npos);
    EXPECT_EQ(dumpOf("second.json"), first);
}

// Site 0 at (5, 4): one Productivity purchase brings the average to 5 and plays branch 0 ([Customer,
// TableWithChair] on the shipped island) and shows the first scenery piece; a Training purchase 10 s later leaves
// the average at 5 and adds nothing.
TEST_F(PopulationRunTest, APurchaseReachingAverage5PlaysTheFirstBranchAndShowsOnePiece) {
    // Writes every site as not standing at level 0. The seeds for site 0 must come after it, or
    // they would be overwritten.
    SeedIsland(0, 0, false);
    std::string site, productivity, training;
    for (const auto& child : island.at("children"))
        if (child.at("name") == "Sites")
            for (const auto& component : child.at("children").at(0).at("components")) {
                const std::string type = component.at("type");
                const std::string id = component.at("fields").value("Id", "");
                if (type == "Tarvik.Building") site = id;
                // The two savers differ only by order: the first on the site is Productivity, the
                // second Training.
                if (type == "Tarvik.BuildingUpgradeSaver") (productivity.empty() ? productivity : training) = id;
            }
    Seed(site + "Constructed", 2, 1);
    Seed(productivity, 1, 5);
    Seed(training, 1, 4);
    Seed("Money", 1, 10000);
    // The first tap opens the panel that holds both buttons. At 60 frames a second the 17 s run
    // ends at frame 1020, 90 frames after the last tap. The temporary stream closes at the end of
    // this statement, so the script is complete before the run reads it.
    std::ofstream(At("input.txt")) << "300 tap @id:" << site << "\n"
                                   << "330 tap @**/ProductivityRow/UpgradeButton\n"
                                   << "930 tap @**/TrainingRow/UpgradeButton\n";
    ASSERT_EQ(
        Run("--headless --seconds 17 --seed 3 --input-script " + At("input.txt") + " --dump-scene " + At("d.json")), 0)
        << Stderr;
    EXPECT_EQ(Get(productivity), 6);
    // Proves that the second purchase went through, so the single customer, table and piece below
    // are not due to a missed tap. The averages go from (5 + 4) / 2 = 4.5 to (6 + 4) / 2 = 5, then
    // (6 + 5) / 2 = 5.5, still short of another branch.
    EXPECT_EQ(Get(training), 5);
    EXPECT_EQ(Get(site + "_prevIndex"), 0);
    EXPECT_EQ(Get("Counter" + sceneryId), 1);
    const auto entries = Active(At("d.json"));
    const auto census = Census(entries);
    EXPECT_EQ(census.at("Customer"), 1);
    EXPECT_EQ(census.at("TableWithChair"), 1);
    std::set<std::string> pieces;
    for (const auto& entry : entries)
        if (const std::string path = entry.Object.at("path"); path.starts_with("Map0/CityVisuals/Piece"))
            pieces.insert(path);
    EXPECT_EQ(pieces, (std::set<std::string>{"Map0/CityVisuals/Piece0_0"}));
}

TEST_F(PopulationRunTest, TheSavedSceneryCountIsShownAndANegativeOneShowsNothing) {
    for (const auto& [saved, shown] : {std::pair{2, 2}, std::pair{-3, 0}}) {
        // Each case starts from a new save, so nothing the previous run stored carries over.
        fs::remove(At("a.db"));
        // Level 0 is below the first branch, so the pieces shown come from the saved count alone.
        SeedIsland(0, saved);
        ASSERT_EQ(Run("--headless --seconds 3 --dump-scene " + At("d.json")), 0) << Stderr;
        int pieces = 0;
        for (const auto& entry : Active(At("d.json")))
            pieces += entry.Object.at("path").get<std::string>().starts_with("Map0/CityVisuals/Piece");
        EXPECT_EQ(pieces, shown) << saved;
    }
}

} // namespace
